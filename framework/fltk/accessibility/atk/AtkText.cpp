// AtkText of a field or a text shown, and AtkEditableText of a field:
// typing goes through the program's door. ATK counts characters, the
// views bytes.
#include <algorithm>
#include <string>

#include "framework/fltk/accessibility/atk/AtkObjects.h"

namespace fw::accessibility::atk {

namespace {

int ByteAt(const std::string& text, int offset) {
    if (offset < 0) return static_cast<int>(text.size());
    long length = g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size()));
    return static_cast<int>(g_utf8_offset_to_pointer(text.c_str(), std::min<long>(offset, length)) - text.c_str());
}

int CharacterAt(const std::string& text, int byte) {
    byte = std::clamp(byte, 0, static_cast<int>(text.size()));
    return static_cast<int>(g_utf8_pointer_to_offset(text.c_str(), text.c_str() + byte));
}

gchar* Slice(const std::string& text, int start, int end) {
    int from = ByteAt(text, start), to = std::max(from, ByteAt(text, end));
    return g_strndup(text.c_str() + from, static_cast<gsize>(to - from));
}

std::string TextOf(gpointer object, NodeView& view) {
    if (!ViewOf(object, view)) view = NodeView{};
    return view.Text;
}

gchar* GetText(AtkText* text, gint start, gint end) {
    NodeView view;
    return Slice(TextOf(text, view), start, end);
}

gint CharacterCount(AtkText* text) {
    NodeView view;
    std::string value = TextOf(text, view);
    return static_cast<gint>(g_utf8_strlen(value.c_str(), static_cast<gssize>(value.size())));
}

gint CaretOffset(AtkText* text) {
    NodeView view;
    std::string value = TextOf(text, view);
    return CharacterAt(value, view.Caret);
}

gboolean SetCaret(AtkText* text, gint offset) {
    NodeView view;
    int byte = ByteAt(TextOf(text, view), offset);
    Source().Select(IdOf(text), byte, byte);
    return TRUE;
}

gunichar CharacterAtOffset(AtkText* text, gint offset) {
    NodeView view;
    std::string value = TextOf(text, view);
    int byte = ByteAt(value, offset);
    return byte < static_cast<int>(value.size()) ? g_utf8_get_char(value.c_str() + byte) : 0;
}

// A character, or else the whole text: a field holds one line.
gchar* StringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end) {
    NodeView view;
    std::string value = TextOf(text, view);
    gint count = static_cast<gint>(g_utf8_strlen(value.c_str(), static_cast<gssize>(value.size())));
    *start = granularity == ATK_TEXT_GRANULARITY_CHAR ? std::clamp(offset, 0, count) : 0;
    *end = granularity == ATK_TEXT_GRANULARITY_CHAR ? std::min(*start + 1, count) : count;
    return Slice(value, *start, *end);
}

// The older form readers still ask for a line's text.
gchar* TextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end) {
    auto granularity = boundary == ATK_TEXT_BOUNDARY_CHAR ? ATK_TEXT_GRANULARITY_CHAR : ATK_TEXT_GRANULARITY_LINE;
    return StringAtOffset(text, offset, granularity, start, end);
}

// One run without attributes over the whole text: readers split what they
// speak by these runs, and a run of none would leave them nothing.
AtkAttributeSet* RunAttributes(AtkText* text, gint, gint* start, gint* end) {
    *start = 0;
    *end = CharacterCount(text);
    return nullptr;
}

gint SelectionCount(AtkText* text) {
    NodeView view;
    return ViewOf(text, view) && view.SelectionStart != view.SelectionEnd ? 1 : 0;
}

gchar* Selection(AtkText* text, gint index, gint* start, gint* end) {
    NodeView view;
    std::string value = TextOf(text, view);
    *start = CharacterAt(value, view.SelectionStart);
    *end = CharacterAt(value, view.SelectionEnd);
    if (index != 0 || *start == *end) return nullptr;
    return Slice(value, *start, *end);
}

gboolean SetSelection(AtkText* text, gint, gint start, gint end) {
    NodeView view;
    std::string value = TextOf(text, view);
    Source().Select(IdOf(text), ByteAt(value, start), ByteAt(value, end));
    return TRUE;
}

gboolean AddSelection(AtkText* text, gint start, gint end) { return SetSelection(text, 0, start, end); }

gboolean RemoveSelection(AtkText* text, gint) {
    NodeView view;
    if (!ViewOf(text, view)) return FALSE;
    Source().Select(IdOf(text), view.Caret, view.Caret);
    return TRUE;
}

void SetContents(AtkEditableText* text, const gchar* contents) { Source().Replace(IdOf(text), 0, -1, contents); }

void InsertText(AtkEditableText* text, const gchar* inserted, gint length, gint* position) {
    std::string part = length < 0 ? std::string(inserted) : std::string(inserted, static_cast<std::size_t>(length));
    Source().Replace(IdOf(text), *position, *position, part);
    *position += static_cast<gint>(g_utf8_strlen(part.c_str(), static_cast<gssize>(part.size())));
}

void DeleteText(AtkEditableText* text, gint start, gint end) { Source().Replace(IdOf(text), start, end, ""); }

}  // namespace

void TextInit(AtkTextIface* iface, gpointer) {
    iface->get_text = GetText;
    iface->get_character_count = CharacterCount;
    iface->get_caret_offset = CaretOffset;
    iface->set_caret_offset = SetCaret;
    iface->get_character_at_offset = CharacterAtOffset;
    iface->get_string_at_offset = StringAtOffset;
    iface->get_text_at_offset = TextAtOffset;
    iface->get_run_attributes = RunAttributes;
    iface->get_n_selections = SelectionCount;
    iface->get_selection = Selection;
    iface->set_selection = SetSelection;
    iface->add_selection = AddSelection;
    iface->remove_selection = RemoveSelection;
}

void EditableInit(AtkEditableTextIface* iface, gpointer) {
    iface->set_text_contents = SetContents;
    iface->insert_text = InsertText;
    iface->delete_text = DeleteText;
}

}  // namespace fw::accessibility::atk
