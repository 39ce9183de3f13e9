/*
 * Creates a Windows dialog from a module's template, copies a simulated dialog's item state into
 * it and compares the two. The constructor builds the window and calls fill(), which sets texts,
 * ticks, popup entries and focus, and hands each recorded item drawing to paint_over(). The window
 * procedures find their Painting record through a window property and pass it to replay() on
 * WM_PAINT. paintings_ owns those records, so they have to outlive the window. differences() reads
 * the controls back and can run before or after show().
 */
#include "tools/dialog_snapshot/win32_dialog_view.h"

#include <stdexcept>

#include "host/adm_suites.h"

namespace snapshot {

namespace {

// Window properties tie a window to its data, because the procedures receive only a handle. The
// dialog carries just the painting; a drawn control carries both.
constexpr wchar_t kPaintingProperty[] = L"TessarionPainting";
constexpr wchar_t kOriginalProcProperty[] = L"TessarionOriginalProc";

// The first call measures, the second writes. Passing the byte count keeps the terminator out of
// the result, so the two bytes of "é" give a string of length 1. Empty input returns early because
// the API rejects a length of 0.
std::wstring wide(const std::string& utf8)
{
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string narrow(const std::wstring& text)
{
    if (text.empty()) return {};
    // The last two arguments have to be null for CP_UTF8, or the conversion fails.
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::string window_text(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // GetWindowTextW writes a terminator too, hence the extra place: "OK" needs 3 characters, and
    // the resize cuts the string back to 2.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
}

// The dialog manager's drawing colors as the system shows them.
COLORREF color_of(int32_t color)
{
    switch (color) {
    case kAdmWhiteColor: return RGB(255, 255, 255);
    case kAdmHiliteColor: return GetSysColor(COLOR_HIGHLIGHT);
    case kAdmLightColor: return GetSysColor(COLOR_3DLIGHT);
    case kAdmBackgroundColor: return GetSysColor(COLOR_BTNFACE);
    case kAdmShadowColor: return GetSysColor(COLOR_BTNSHADOW);
    default: return RGB(0, 0, 0);
    }
}

// Runs the recorded operations in order, so later ones cover earlier ones. Coordinates are
// relative to the client area of the window being painted.
void replay(HDC dc, HMODULE module, const simhost::Drawing& drawing)
{
    for (const simhost::DrawOp& op : drawing.ops) {
        switch (op.kind) {
        case simhost::DrawOp::Kind::Rect: {
            HBRUSH brush = CreateSolidBrush(color_of(op.color));
            const RECT r{op.rect.left, op.rect.top, op.rect.right, op.rect.bottom};
            // Draws only a border one unit thick; the inside keeps what was painted before.
            FrameRect(dc, &r, brush);
            DeleteObject(brush);
            break;
        }
        case simhost::DrawOp::Kind::Picture: {
            // Sizes of 0 without LR_DEFAULTSIZE load the picture at its own size. A picture that
            // cannot be loaded is skipped and the remaining operations still run.
            auto* bitmap = static_cast<HBITMAP>(
                LoadImageW(module, MAKEINTRESOURCEW(op.picture_id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            if (!bitmap) break;
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ previous = SelectObject(source, bitmap);
            BitBlt(dc, op.top_left.h, op.top_left.v, op.width, op.height, source, 0, 0, SRCCOPY);
            // A bitmap cannot be deleted while it is selected into a device context, so the
            // previous one goes back first.
            SelectObject(source, previous);
            DeleteDC(source);
            DeleteObject(bitmap);
            break;
        }
        default: break; // DefaultDraw is the system's own painting; SetColor is in each op
        }
    }
}

// A control the plug-in draws: its drawing replaces the control's own
// painting, as an item with a draw procedure shows only what it draws.
LRESULT CALLBACK drawn_control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    auto* painting = static_cast<Win32DialogView::Painting*>(GetPropW(window, kPaintingProperty));
    auto original = reinterpret_cast<WNDPROC>(GetPropW(window, kOriginalProcProperty));
    if (message == WM_PAINT && painting) {
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region; without it Windows would keep sending
        // WM_PAINT.
        HDC dc = BeginPaint(window, &ps);
        RECT client;
        GetClientRect(window, &client);
        // The control's own painting is skipped, so the background has to be filled here or old
        // pixels would show between the drawn parts.
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        replay(dc, painting->module, painting->drawing);
        EndPaint(window, &ps);
        return 0;
    }
    return CallWindowProcW(original, window, message, wparam, lparam);
}

// Returning FALSE leaves a message to the dialog manager's default handling. WM_INITDIALOG brings
// the Painting pointer given to CreateDialogParamW; until it is stored, WM_PAINT is left to the
// default as well.
INT_PTR CALLBACK dialog_proc(HWND window, UINT message, WPARAM, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetPropW(window, kPaintingProperty, reinterpret_cast<HANDLE>(lparam));
        return TRUE;
    case WM_PAINT: {
        auto* painting = static_cast<Win32DialogView::Painting*>(GetPropW(window, kPaintingProperty));
        if (!painting) return FALSE;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        replay(dc, painting->module, painting->drawing);
        EndPaint(window, &ps);
        return TRUE;
    }
    default: return FALSE;
    }
}

} // namespace

Win32DialogView::Win32DialogView(HMODULE plugin_module, const simhost::Dialog& dialog)
    : module_(plugin_module), dialog_(dialog)
{
    // What the dialog's own draw procedure drew (the dialog manager draws
    // the dialog first, then the items with draw procedures).
    auto* own = new Painting{module_, {}};
    paintings_.push_back(own);
    // A drawing without an item id belongs to the dialog itself; if there are several, the last
    // one is kept.
    for (const simhost::Drawing& drawing : dialog_.drawings)
        if (!drawing.item_id) own->drawing = drawing;

    // WM_INITDIALOG arrives during this call, so the record has to exist beforehand.
    window_ = CreateDialogParamW(module_, MAKEINTRESOURCEW(dialog_.resource_id()), nullptr, dialog_proc,
                                 reinterpret_cast<LPARAM>(own));
    if (!window_)
        throw std::runtime_error("CreateDialogParam failed for dialog " + std::to_string(dialog_.resource_id()) +
                                 " with error " + std::to_string(GetLastError()));
    fill();
}

Win32DialogView::~Win32DialogView()
{
    // The window goes first, since its procedures read the Painting records until it is destroyed.
    if (window_) DestroyWindow(window_);
    for (Painting* painting : paintings_) delete painting;
}

// Sets the items' state first, then attaches the drawings, and gives the focus last. If several
// items are active, the last one gets it.
void Win32DialogView::fill()
{
    using simhost::ItemKind;
    const simhost::Item* focus = nullptr;
    for (const auto& item : dialog_.items()) {
        if (item->id() < 0) continue; // no id of its own: the template's text stands
        HWND control = GetDlgItem(window_, item->id());
        if (!control) continue;
        switch (item->kind()) {
        case ItemKind::Popup:
            // Clears the list first, so that the entries added below are the only ones. A popup
            // item without a list stays empty.
            SendMessageW(control, CB_RESETCONTENT, 0, 0);
            if (const simhost::PopupList* list = item->list()) {
                for (const auto& entry : list->entries())
                    SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(entry->text).c_str()));
                const simhost::Entry* active = list->active();
                // Comes after the entries are added, because the index refers to them. It matches
                // index_of() only while the combo box keeps insertion order, that is, without
                // CBS_SORT. With no active entry, -1 clears the selection.
                SendMessageW(control, CB_SETCURSEL, active ? static_cast<WPARAM>(list->index_of(*active)) : WPARAM(-1),
                             0);
            }
            break;
        case ItemKind::Checkbox:
        case ItemKind::RadioButton:
            SetWindowTextW(control, wide(item->text()).c_str());
            CheckDlgButton(window_, item->id(), item->boolean() ? BST_CHECKED : BST_UNCHECKED);
            break;
        case ItemKind::EditText:
            // A negative length leaves the control's own limit. The limit restricts what a user
            // enters, not SetWindowTextW, so the item's text is not cut.
            if (item->max_length() >= 0) SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(item->max_length()), 0);
            SetWindowTextW(control, wide(item->text()).c_str());
            break;
        case ItemKind::Frame: break;
        default: SetWindowTextW(control, wide(item->text()).c_str()); break;
        }
        if (item->active) focus = item.get();
    }
    for (const simhost::Drawing& drawing : dialog_.drawings)
        if (drawing.item_id)
            if (HWND control = GetDlgItem(window_, *drawing.item_id)) paint_over(control, drawing);
    if (focus) {
        HWND control = GetDlgItem(window_, focus->id());
        SetFocus(control);
        // The range 0 to -1 selects the whole text.
        if (focus->text_selected) SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

// Replaces the control's window procedure with drawn_control_proc and keeps the old one as a
// property, since every message but WM_PAINT is still forwarded to it. The painting is attached
// before the swap, so the new procedure finds it from its first message.
void Win32DialogView::paint_over(HWND control, const simhost::Drawing& drawing)
{
    auto* painting = new Painting{module_, drawing};
    paintings_.push_back(painting);
    SetPropW(control, kPaintingProperty, painting);
    SetPropW(control, kOriginalProcProperty,
             reinterpret_cast<HANDLE>(SetWindowLongPtrW(control, GWLP_WNDPROC,
                                                        reinterpret_cast<LONG_PTR>(drawn_control_proc))));
}

void Win32DialogView::show()
{
    // Moves the window to the screen's top left corner; SWP_NOSIZE makes the zero width and height
    // ignored.
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
    // Windows may refuse the foreground request, so this has the title bar drawn as active
    // regardless.
    SendMessageW(window_, WM_NCACTIVATE, TRUE, 0);
    for (const auto& item : dialog_.items())
        if (item->active) SetFocus(GetDlgItem(window_, item->id()));
    // Paints now instead of waiting for the caller's message loop.
    UpdateWindow(window_);
}

std::vector<std::string> Win32DialogView::differences() const
{
    using simhost::ItemKind;
    std::vector<std::string> found;
    // The controls in the template's order, which is the dialog's child order.
    std::vector<HWND> controls;
    // Controls are paired with items by position, not by id, so items with a negative id are
    // compared too.
    for (HWND c = GetWindow(window_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls.push_back(c);
    const auto& items = dialog_.items();
    // A count mismatch is reported, but the comparison goes on up to the shorter length.
    if (controls.size() != items.size())
        found.push_back(std::to_string(items.size()) + " items in the template, " + std::to_string(controls.size()) +
                        " controls in the dialog");
    for (std::size_t i = 0; i < items.size() && i < controls.size(); ++i) {
        const simhost::Item& item = *items[i];
        const std::string name = "item " + std::to_string(i) + " (id " + std::to_string(item.id()) + ")";
        // The dialog manager places a control at its mapped corner with its
        // mapped size, each rounded on its own.
        RECT mapped{item.rect().x, item.rect().y, item.rect().width, item.rect().height};
        MapDialogRect(window_, &mapped);
        // After mapping, right and bottom still hold a width and a height. With a horizontal base
        // unit of 6, x 5 and width 5 each map from 7.5 to 8, so the right edge is 16; mapping the
        // edge 10 directly would give 15.
        const RECT r{mapped.left, mapped.top, mapped.left + mapped.right, mapped.top + mapped.bottom};
        RECT placed;
        GetWindowRect(controls[i], &placed);
        // Turns screen coordinates into the dialog's client coordinates, treating the RECT as two
        // points.
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&placed), 2);
        // A drop-down list's window is as high as its list; its top and width
        // are what the template fixes.
        const bool popup = item.kind() == ItemKind::Popup;
        if (placed.left != r.left || placed.top != r.top || placed.right != r.right ||
            (!popup && placed.bottom != r.bottom))
            found.push_back(name + " is not where the template puts it");
        // fill() copies no text into frames, so for these kinds only the position is compared.
        if (item.kind() == ItemKind::Frame || item.kind() == ItemKind::Other) continue;
        if (item.id() >= 0 && GetDlgCtrlID(controls[i]) != item.id()) found.push_back(name + " has another id");
        const std::string shown = window_text(controls[i]);
        // For a drop-down list the window text is the selected entry, so this covers the selection
        // as well.
        if (shown != item.text()) found.push_back(name + " shows \"" + shown + "\", not \"" + item.text() + "\"");
        if (item.kind() == ItemKind::Checkbox &&
            (IsDlgButtonChecked(window_, item.id()) == BST_CHECKED) != item.boolean())
            found.push_back(name + " is ticked otherwise");
        // Compares only the number of entries, not their texts.
        if (popup && item.list() &&
            SendMessageW(controls[i], CB_GETCOUNT, 0, 0) != static_cast<LRESULT>(item.list()->size()))
            found.push_back(name + " lists another number of entries");
    }
    return found;
}

} // namespace snapshot
