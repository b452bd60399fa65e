// SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
// SPDX-License-Identifier: MIT
#include "ui/win32/Accessible.h"

#include <oleacc.h>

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

// The standard object of the control with the design's facts for the control itself and for
// the labels it paints, its first children; the place, state and navigation of the control and
// of the windows it holds are the standard object's.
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
        // The standard enumeration knows only the windows: without it a reader counts the
        // children and asks for each (AccessibleChildren does).
        if (id == __uuidof(IEnumVARIANT) && painted() > 0) return E_NOINTERFACE;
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

    // IAccessible: the design's facts for the control itself and for its painted labels.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (const long id = paintedChild(child); id >= 0) return text(facts(id).name, name);
        return standard_->get_accName(forStandard(child), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (const long id = paintedChild(child); id >= 0) {
            return text(facts(id).description, description);
        }
        return standard_->get_accDescription(forStandard(child), description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const long id = paintedChild(child);
        if (id < 0) return standard_->get_accRole(forStandard(child), role);
        if (!role) return E_POINTER;
        if (!IsWindow(control_)) return E_FAIL;
        role->vt = VT_I4;
        role->lVal = facts(id).role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (const long id = paintedChild(child); id >= 0)
            return text(facts(id).defaultAction, action);
        return standard_->get_accDefaultAction(forStandard(child), action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        const long id = paintedChild(child);
        if (id < 0) return standard_->accDoDefaultAction(forStandard(child));
        if (!IsWindow(control_)) return E_FAIL;
        if (facts(id).defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
        source_.doDefaultAction(control_, id);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (const long id = paintedChild(child); id > 0) return text(facts(id).value, value);
        return standard_->get_accValue(forStandard(child), value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const long id = paintedChild(child);
        if (id <= 0) return standard_->get_accState(forStandard(child), state);
        if (!state) return E_POINTER;
        if (!IsWindow(control_)) return E_FAIL;
        state->vt = VT_I4;
        state->lVal = facts(id).state;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        const long id = paintedChild(child);
        if (id <= 0) return standard_->accLocation(left, top, width, height, forStandard(child));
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

    // IAccessible: the children, the painted labels first.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        const HRESULT result = standard_->get_accChildCount(count);
        if (FAILED(result)) *count = 0;
        *count += painted();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override {
        if (!found) return E_POINTER;
        *found = nullptr;
        if (paintedChild(child) > 0) return S_FALSE;  // a simple element, no object of its own
        return standard_->get_accChild(forStandard(child), found);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        if (const long id = IsWindow(control_) ? source_.focusedChild(control_) : 0; id > 0) {
            *focus = childVariant(id);
            return S_OK;
        }
        return fromStandard(standard_->get_accFocus(focus), focus);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        if (!child) return E_POINTER;
        const HRESULT result = standard_->accHitTest(left, top, child);
        // A window the control holds lies above its painted labels.
        if (result != S_OK || !isSelf(*child)) return fromStandard(result, child);
        POINT point{left, top};
        ScreenToClient(control_, &point);
        for (long id = painted(); id > 0; --id) {
            const RECT box = source_.paintedBox(control_, id);
            if (PtInRect(&box, point) && (facts(id).state & STATE_SYSTEM_INVISIBLE) == 0) {
                *child = childVariant(id);
                return S_OK;
            }
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        const long count = painted();
        const long id = paintedChild(start);
        if (isSelf(start) && count > 0 && direction == NAVDIR_FIRSTCHILD) {
            *end = childVariant(1);
            return S_OK;
        }
        if (id > 0) {
            VariantInit(end);
            if (direction == NAVDIR_NEXT && id < count) *end = childVariant(id + 1);
            if (direction == NAVDIR_PREVIOUS && id > 1) *end = childVariant(id - 1);
            if (direction == NAVDIR_NEXT && id == count) {
                return fromStandard(standard_->accNavigate(NAVDIR_FIRSTCHILD, childVariant(0), end),
                                    end);
            }
            return end->vt == VT_EMPTY ? S_FALSE : S_OK;
        }
        const HRESULT result = standard_->accNavigate(direction, forStandard(start), end);
        if (isSelf(start) && count > 0 && direction == NAVDIR_LASTCHILD && result != S_OK) {
            *end = childVariant(count);
            return S_OK;
        }
        return fromStandard(result, end);
    }

    // IAccessible: the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        if (paintedChild(child) > 0) return text({}, help);
        return standard_->get_accHelp(forStandard(child), help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (paintedChild(child) > 0) return S_FALSE;
        return standard_->get_accHelpTopic(file, forStandard(child), topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        if (paintedChild(child) > 0) return text({}, shortcut);
        return standard_->get_accKeyboardShortcut(forStandard(child), shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (paintedChild(child) > 0) return S_FALSE;
        return standard_->accSelect(flags, forStandard(child));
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
    // A window the control holds, numbered as the standard object numbers it.
    VARIANT forStandard(const VARIANT& child) const {
        if (child.vt == VT_I4 && child.lVal > 0) return childVariant(child.lVal - painted());
        return child;
    }
    HRESULT fromStandard(HRESULT result, VARIANT* child) const {
        if (SUCCEEDED(result) && child->vt == VT_I4 && child->lVal > 0) child->lVal += painted();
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

}  // namespace

LRESULT answerGetObject(HWND control, WPARAM flags, LPARAM objectId, AccessibleSource& source) {
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
    const Libraries& libraries = Libraries::get();
    if (!libraries.ready()) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(libraries.createStandard(control, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&standard))) ||
        !standard) {
        return 0;
    }
    auto* accessible = new ControlAccessible(standard, control, source);
    const LRESULT result = libraries.resultFromObject(__uuidof(IAccessible), flags, accessible);
    accessible->Release();  // the result holds its own reference
    return result;
}

}  // namespace ra3
