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

// The standard object of the control with the design's facts for the control itself; its
// children, place, state and navigation are the standard object's.
class ControlAccessible final : public IAccessible {
  public:
    ControlAccessible(IAccessible* standard, HWND control, AccessibleSource& source)
        : standard_(standard), control_(control), source_(source) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        // IEnumVARIANT, IOleWindow and the like: the standard object's.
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

    // IAccessible: the design's facts for the control itself.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!isSelf(child)) return standard_->get_accName(child, name);
        return text(facts().name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!isSelf(child)) return standard_->get_accDescription(child, description);
        return text(facts().description, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!isSelf(child)) return standard_->get_accRole(child, role);
        if (!role) return E_POINTER;
        if (!IsWindow(control_)) return E_FAIL;
        role->vt = VT_I4;
        role->lVal = facts().role;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (!isSelf(child)) return standard_->get_accDefaultAction(child, action);
        return text(facts().defaultAction, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!isSelf(child)) return standard_->accDoDefaultAction(child);
        if (!IsWindow(control_)) return E_FAIL;
        if (facts().defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
        source_.doDefaultAction(control_);
        return S_OK;
    }

    // IAccessible: the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** found) override {
        return standard_->get_accChild(child, found);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        return standard_->get_accFocus(focus);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    ~ControlAccessible() { standard_->Release(); }

    // The facts now; the window is asked each time, so that a reader hears every change.
    AccessibleFacts facts() const {
        return IsWindow(control_) ? source_.accessibleFacts(control_) : AccessibleFacts{};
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
