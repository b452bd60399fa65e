// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/Accessible.h"

#include <oleacc.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace ra3 {
namespace {

// The functions of the system's accessibility libraries, loaded once by their full path.
struct Libraries {
    decltype(&CreateStdAccessibleObject) createStandard = nullptr;
    decltype(&LresultFromObject) resultFromObject = nullptr;
    BSTR(WINAPI* allocString)(const OLECHAR*) = nullptr;

    static const Libraries& get() {
        static const Libraries loaded = [] {
            Libraries found;
            HMODULE oleacc = loadSystemLibrary(L"oleacc.dll");
            HMODULE oleaut32 = loadSystemLibrary(L"oleaut32.dll");
            if (!oleacc || !oleaut32) return found;
            found.createStandard = reinterpret_cast<decltype(createStandard)>(
                reinterpret_cast<void*>(GetProcAddress(oleacc, "CreateStdAccessibleObject")));
            found.resultFromObject = reinterpret_cast<decltype(resultFromObject)>(
                reinterpret_cast<void*>(GetProcAddress(oleacc, "LresultFromObject")));
            found.allocString = reinterpret_cast<decltype(allocString)>(
                reinterpret_cast<void*>(GetProcAddress(oleaut32, "SysAllocString")));
            return found;
        }();
        return loaded;
    }

    bool ready() const { return createStandard && resultFromObject && allocString; }

  private:
    static HMODULE loadSystemLibrary(const wchar_t* name) {
        wchar_t folder[MAX_PATH];
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return nullptr;
        return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
    }
};

bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

VARIANT childVariant(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The windows the control holds, in the order of the windows: the top one first.
std::vector<HWND> heldWindows(HWND control) {
    std::vector<HWND> held;
    for (HWND window = GetWindow(control, GW_CHILD); window;
         window = GetWindow(window, GW_HWNDNEXT)) {
        held.push_back(window);
    }
    return held;
}

IAccessible* objectOf(HWND window, AccessibleSource& source);

// The children a reader enumerates: the painted labels by number, the windows as objects.
class ChildEnumeration final : public IEnumVARIANT {
  public:
    explicit ChildEnumeration(std::vector<VARIANT> children) : children_(std::move(children)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (id != __uuidof(IUnknown) && id != __uuidof(IEnumVARIANT)) return E_NOINTERFACE;
        *object = static_cast<IEnumVARIANT*>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* out, ULONG* fetched) override {
        if (!out) return E_POINTER;
        ULONG given = 0;
        for (; given < count && next_ < children_.size(); ++given, ++next_) {
            VariantInit(&out[given]);
            VariantCopy(&out[given], &children_[next_]);
        }
        if (fetched) *fetched = given;
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
        const std::size_t left = children_.size() - next_;
        next_ += std::min<std::size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        next_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
        if (!copy) return E_POINTER;
        std::vector<VARIANT> children(children_.size());
        for (std::size_t i = 0; i < children.size(); ++i) {
            VariantInit(&children[i]);
            VariantCopy(&children[i], &children_[i]);
        }
        auto* clone = new ChildEnumeration(std::move(children));
        clone->next_ = next_;
        *copy = clone;
        return S_OK;
    }

  private:
    ~ChildEnumeration() {
        for (VARIANT& child : children_) VariantClear(&child);
    }

    LONG references_ = 1;
    std::vector<VARIANT> children_;
    std::size_t next_ = 0;
};

// The standard object of the control with the design's facts for the control itself and for
// the labels it paints, its first children. The windows it holds follow them, each answered by
// its own object: the standard object of a container numbers only its windows, and under Wine
// answers none of them.
class ControlAccessible final : public IAccessible {
  public:
    ControlAccessible(IAccessible* standard, HWND control, AccessibleSource& source)
        : standard_(standard), control_(control), source_(source) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // The standard enumeration knows only the windows, and a reader must not meet the
        // painted labels that are not exposed.
        if (id == __uuidof(IEnumVARIANT)) {
            *object = static_cast<IEnumVARIANT*>(new ChildEnumeration(enumerated()));
            return S_OK;
        }
        // IOleWindow and the like: the standard object's.
        return standard_->QueryInterface(id, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong);
    }

    // IAccessible: the design's facts for the control itself and for its painted labels; a
    // window it holds answers for itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (HWND window = heldWindow(child)) return ask(window, &IAccessible::get_accName, name);
        if (const long id = paintedChild(child); id >= 0) return text(facts(id).name, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (HWND window = heldWindow(child)) {
            return ask(window, &IAccessible::get_accDescription, description);
        }
        if (const long id = paintedChild(child); id >= 0) {
            return text(facts(id).description, description);
        }
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (HWND window = heldWindow(child)) return ask(window, &IAccessible::get_accRole, role);
        const long id = paintedChild(child);
        if (id < 0) return standard_->get_accRole(child, role);
        if (!role) return E_POINTER;
        if (!IsWindow(control_)) return E_FAIL;
        role->vt = VT_I4;
        role->lVal = facts(id).role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (HWND window = heldWindow(child)) {
            return ask(window, &IAccessible::get_accDefaultAction, action);
        }
        if (const long id = paintedChild(child); id >= 0)
            return text(facts(id).defaultAction, action);
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (HWND window = heldWindow(child)) {
            IAccessible* object = objectOf(window, source_);
            if (!object) return E_FAIL;
            const HRESULT result = object->accDoDefaultAction(childVariant(CHILDID_SELF));
            object->Release();
            return result;
        }
        const long id = paintedChild(child);
        if (id < 0) return standard_->accDoDefaultAction(child);
        if (!IsWindow(control_)) return E_FAIL;
        const AccessibleFacts now = facts(id);
        // A hidden control or label does nothing, whatever its default action.
        if (now.defaultAction.empty() || hidden(id)) return DISP_E_MEMBERNOTFOUND;
        source_.doDefaultAction(control_, id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (HWND window = heldWindow(child)) return ask(window, &IAccessible::get_accValue, value);
        if (const long id = paintedChild(child); id > 0) return text(facts(id).value, value);
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (HWND window = heldWindow(child)) return ask(window, &IAccessible::get_accState, state);
        const long id = paintedChild(child);
        if (id < 0) return standard_->get_accState(child, state);
        if (!state) return E_POINTER;
        if (!IsWindow(control_)) return E_FAIL;
        if (id > 0) {
            state->vt = VT_I4;
            state->lVal = facts(id).state;
            return S_OK;
        }
        const HRESULT result = standard_->get_accState(child, state);
        // The standard object looks only at the control's own visibility, not at a hidden
        // container around it.
        if (SUCCEEDED(result) && state->vt == VT_I4 && !IsWindowVisible(control_)) {
            state->lVal |= STATE_SYSTEM_INVISIBLE;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (HWND window = heldWindow(child)) {
            IAccessible* object = objectOf(window, source_);
            if (!object) return E_FAIL;
            const HRESULT result =
                object->accLocation(left, top, width, height, childVariant(CHILDID_SELF));
            object->Release();
            return result;
        }
        const long id = paintedChild(child);
        if (id <= 0) return standard_->accLocation(left, top, width, height, child);
        if (!left || !top || !width || !height) return E_POINTER;
        if (!IsWindow(control_)) return E_FAIL;
        RECT box = source_.paintedBox(control_, id);
        MapWindowPoints(control_, nullptr, reinterpret_cast<POINT*>(&box), 2);
        *left = box.left;
        *top = box.top;
        *width = box.right - box.left;
        *height = box.bottom - box.top;
        return S_OK;
    }

    // IAccessible: the children, the painted labels first, then the windows.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<long>(exposed().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override {
        if (!found) return E_POINTER;
        *found = nullptr;
        if (HWND window = heldWindow(child)) {
            IAccessible* object = objectOf(window, source_);
            if (!object) return E_FAIL;
            *found = object;
            return S_OK;
        }
        if (paintedChild(child) > 0) return S_FALSE;  // a simple element, no object of its own
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        VariantInit(focus);
        if (!IsWindow(control_)) return E_FAIL;
        HWND focused = GetFocus();
        if (focused == control_) {
            *focus = childVariant(source_.focusedChild(control_));  // 0: the control itself
            return S_OK;
        }
        // A window the control holds, or one inside it.
        for (HWND window = focused; window; window = GetParent(window)) {
            if (GetParent(window) == control_) return asChild(windowChild(window), focus);
        }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        if (!child) return E_POINTER;
        VariantInit(child);
        if (!IsWindow(control_)) return E_FAIL;
        const POINT screen{left, top};
        RECT outer{};
        GetWindowRect(control_, &outer);
        if (!PtInRect(&outer, screen)) return S_FALSE;
        // The windows the control holds lie above its painted labels, but those the labels are
        // painted on; among the labels, the one painted last lies on top.
        const std::vector<HWND> held = heldWindows(control_);
        const auto windowAt = [&](bool beneath) -> long {
            for (HWND window : held) {
                RECT box{};
                GetWindowRect(window, &box);
                if (IsWindowVisible(window) && PtInRect(&box, screen) &&
                    source_.paintsOn(control_, window) == beneath) {
                    return windowChild(window);
                }
            }
            return 0;
        };
        long found = windowAt(false);
        if (found == 0) {
            POINT point = screen;
            ScreenToClient(control_, &point);
            for (long id = painted(); id > 0 && found == 0; --id) {
                const RECT box = source_.paintedBox(control_, id);
                if (PtInRect(&box, point) && source_.paintedExposed(control_, id) && !hidden(id)) {
                    found = id;
                }
            }
        }
        if (found == 0) found = windowAt(true);
        return asChild(found, child);  // 0: the control itself
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        VariantInit(end);
        if (!IsWindow(control_)) return E_FAIL;
        const std::vector<long> children = exposed();
        if (isSelf(start)) {
            if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
                if (children.empty()) return S_FALSE;
                return asChild(direction == NAVDIR_FIRSTCHILD ? children.front() : children.back(),
                               end);
            }
            return standard_->accNavigate(direction, start, end);  // among the control's siblings
        }
        if (start.vt != VT_I4) return E_INVALIDARG;
        const long id = start.lVal;
        const auto at = std::find(children.begin(), children.end(), id);
        if (at == children.end()) return E_INVALIDARG;
        long next = 0;
        switch (direction) {
            case NAVDIR_NEXT: next = at + 1 == children.end() ? 0 : *(at + 1); break;
            case NAVDIR_PREVIOUS: next = at == children.begin() ? 0 : *(at - 1); break;
            case NAVDIR_UP:
            case NAVDIR_DOWN:
            case NAVDIR_LEFT:
            case NAVDIR_RIGHT:
                if (id <= painted()) next = source_.paintedNeighbour(control_, id, direction);
                break;
            default: break;
        }
        if (next == 0) return S_FALSE;
        return asChild(next, end);
    }

    // IAccessible: the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        if (HWND window = heldWindow(child)) return ask(window, &IAccessible::get_accHelp, help);
        if (paintedChild(child) > 0) return text({}, help);
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (heldWindow(child) || paintedChild(child) > 0) return S_FALSE;
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        if (HWND window = heldWindow(child)) {
            return ask(window, &IAccessible::get_accKeyboardShortcut, shortcut);
        }
        if (paintedChild(child) > 0) return text({}, shortcut);
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        VariantInit(selection);
        if (!IsWindow(control_)) return E_FAIL;
        if (painted() == 0) return standard_->get_accSelection(selection);
        const long id = source_.selectedChild(control_);
        if (id == 0) return S_FALSE;
        *selection = childVariant(id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (heldWindow(child) || paintedChild(child) > 0) return S_FALSE;
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    ~ControlAccessible() { standard_->Release(); }

    long painted() const { return IsWindow(control_) ? source_.paintedCount(control_) : 0; }

    // The painted label the child names (1 on), 0 for the control itself, -1 for any other.
    long paintedChild(const VARIANT& child) const {
        if (child.vt != VT_I4) return -1;
        if (child.lVal == CHILDID_SELF) return 0;
        return child.lVal > 0 && child.lVal <= painted() ? child.lVal : -1;
    }
    // The window the child names, or none.
    HWND heldWindow(const VARIANT& child) const {
        if (child.vt != VT_I4 || child.lVal <= painted()) return nullptr;
        const std::vector<HWND> held = heldWindows(control_);
        const auto at = static_cast<std::size_t>(child.lVal - painted() - 1);
        return at < held.size() ? held[at] : nullptr;
    }
    long windowChild(HWND window) const {
        const std::vector<HWND> held = heldWindows(control_);
        const auto at = std::find(held.begin(), held.end(), window);
        return at == held.end() ? 0 : painted() + 1 + static_cast<long>(at - held.begin());
    }
    // The children a reader meets, in order.
    std::vector<long> exposed() const {
        std::vector<long> children;
        const long count = painted();
        for (long id = 1; id <= count; ++id) {
            if (source_.paintedExposed(control_, id)) children.push_back(id);
        }
        const std::size_t windows = IsWindow(control_) ? heldWindows(control_).size() : 0;
        for (std::size_t i = 0; i < windows; ++i) {
            children.push_back(count + 1 + static_cast<long>(i));
        }
        return children;
    }
    std::vector<VARIANT> enumerated() const {
        std::vector<VARIANT> children;
        const long count = painted();
        for (const long id : exposed()) {
            VARIANT child = childVariant(id);
            if (id > count) {
                if (IAccessible* object = objectOf(heldWindow(childVariant(id)), source_)) {
                    child.vt = VT_DISPATCH;
                    child.pdispVal = object;
                }
            }
            children.push_back(child);
        }
        return children;
    }
    // A child as a reader is handed it: a painted label by its number, a window the control
    // holds as its own object, where the reader goes on.
    HRESULT asChild(long id, VARIANT* out) const {
        if (HWND window = id > painted() ? heldWindow(childVariant(id)) : nullptr) {
            if (IAccessible* object = objectOf(window, source_)) {
                out->vt = VT_DISPATCH;
                out->pdispVal = object;
                return S_OK;
            }
        }
        *out = childVariant(id);
        return S_OK;
    }
    bool hidden(long child) const {
        if (child == CHILDID_SELF) return !IsWindowVisible(control_);
        return (facts(child).state & STATE_SYSTEM_INVISIBLE) != 0;
    }

    template <typename Out>
    HRESULT ask(HWND window, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, Out*),
                Out* out) const {
        IAccessible* object = objectOf(window, source_);
        if (!object) return E_FAIL;
        const HRESULT result = (object->*get)(childVariant(CHILDID_SELF), out);
        object->Release();
        return result;
    }

    // The facts now; the window is asked each time, so that a reader hears every change.
    AccessibleFacts facts(long child) const {
        return IsWindow(control_) ? source_.accessibleFacts(control_, child) : AccessibleFacts{};
    }

    HRESULT text(const std::wstring& value, BSTR* out) const {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!IsWindow(control_)) return E_FAIL;
        if (value.empty()) return S_FALSE;
        *out = Libraries::get().allocString(value.c_str());
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    LONG references_ = 1;
    IAccessible* standard_;
    HWND control_;
    AccessibleSource& source_;
};

IAccessible* standardObject(HWND window) {
    const Libraries& libraries = Libraries::get();
    IAccessible* standard = nullptr;
    if (!libraries.ready() || !window ||
        FAILED(libraries.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&standard)))) {
        return nullptr;
    }
    return standard;
}

// The window's object as the window itself answers a reader: with the source's facts where it
// describes the window.
IAccessible* objectOf(HWND window, AccessibleSource& source) {
    IAccessible* standard = standardObject(window);
    if (!standard || !source.describes(window)) return standard;
    return new ControlAccessible(standard, window, source);
}

// Under Wine the last object of an interface that a process hands out takes the interface's
// listener with it, and waits for the calls on it to end: a call that has just ended but not
// yet been counted out is waited for for good, and the window hangs with the reader that
// released the object. One object of each interface a reader is given is kept handed out for
// the program's whole run, so that no listener is ever taken down.
void keepInterfacesListened(HWND control, AccessibleSource& source) {
    static bool kept = false;
    if (kept) return;
    IAccessible* standard = standardObject(control);
    if (!standard) return;
    kept = true;
    auto* accessible = new ControlAccessible(standard, control, source);
    auto* children = new ChildEnumeration({});
    const std::pair<IUnknown*, const IID*> interfaces[] = {
        {accessible, &__uuidof(IAccessible)},
        {accessible, &__uuidof(IDispatch)},
        {accessible, &__uuidof(IUnknown)},
        {children, &__uuidof(IEnumVARIANT)},
    };
    for (const auto& [object, id] : interfaces) {
        IStream* stream = nullptr;
        if (SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream))) {
            // Strong in the table: held until the process ends; the stream is never read.
            CoMarshalInterface(stream, *id, object, MSHCTX_LOCAL, nullptr, MSHLFLAGS_TABLESTRONG);
            stream->Release();
        }
    }
    accessible->Release();  // the marshalled ones hold their own references
    children->Release();
}

}  // namespace

LRESULT answerGetObject(HWND control, WPARAM flags, LPARAM objectId, AccessibleSource& source) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
    IAccessible* standard = standardObject(control);
    if (!standard) return 0;
    auto* accessible = new ControlAccessible(standard, control, source);
    const LRESULT result =
        Libraries::get().resultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release();  // the result holds its own reference
    if (result > 0) keepInterfacesListened(control, source);
    return result;
}

}  // namespace ra3
