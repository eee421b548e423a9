/*
 * Builds a form's contents from an indented text. ParseLines first turns the whole text into Line
 * records, so a syntax error is thrown before the form is touched. BuildFromDescription then walks
 * the records in order, creating each component and applying its properties before the next line
 * is looked at. A stack of parents, indexed by depth, decides where each control goes. A wrong
 * kind, key or value shows up only in this second pass, when the components of earlier lines
 * already exist.
 */
#include "framework/WindowDescription.h"

#include <functional>
#include <map>
#include <memory>

#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/Edit.h"
#include "framework/GroupBox.h"
#include "framework/Image.h"
#include "framework/Label.h"
#include "framework/Memo.h"
#include "framework/OpenDialog.h"
#include "framework/PaintBox.h"
#include "framework/Panel.h"
#include "framework/StatusBar.h"
#include "framework/Timer.h"

namespace fw {

namespace {

// One key=value word of a line. Values holds at least one entry, as SplitValues returns one even
// for an empty text.
struct Property {
    String Key;
    std::vector<String> Values;
};

// Number counts from 1 and includes the blank and comment lines that are skipped, so an error
// points at the right place in the text. Depth is the indentation in steps of two blanks.
struct Line {
    int Number = 0;
    int Depth = 0;
    String Kind;
    String Name;
    std::vector<Property> Properties;
};

// Splits "a,"b c",d" into its values; quotes may hold blanks and commas.
std::vector<String> SplitValues(const String& text) {
    // Starting with one empty value makes "a,,b" give three values, the middle one empty.
    std::vector<String> values(1);
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) values.emplace_back();
        else values.back() += c;
    }
    if (quoted) throw DescriptionError("unterminated quote");
    return values;
}

// Splits a line into words at blanks outside quotes.
std::vector<String> SplitWords(const String& text) {
    std::vector<String> words;
    String word;
    bool quoted = false;
    for (char c : text) {
        // The quote stays in the word, unlike in SplitValues, which runs later on the same
        // characters and must still see which commas were quoted.
        if (c == '"') quoted = !quoted;
        if (c == ' ' && !quoted) {
            // A run of several blanks yields no empty words.
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (quoted) throw DescriptionError("unterminated quote");
    if (!word.empty()) words.push_back(word);
    return words;
}

// The text must hold something other than blanks, as ParseLines has checked; otherwise indent
// would be npos. Four leading blanks give Depth 2.
Line ParseLine(const String& text, int number) {
    Line line{number, 0, {}, {}, {}};
    std::size_t indent = text.find_first_not_of(' ');
    if (indent % 2 != 0) throw DescriptionError("indentation is not a multiple of two");
    line.Depth = static_cast<int>(indent / 2);
    std::vector<String> words = SplitWords(text.substr(indent));
    if (words.size() < 2) throw DescriptionError("a line needs a kind and a name");
    line.Kind = words[0];
    line.Name = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) {
        // Only the first equals sign divides, so "text=a=b" has the key "text" and the value
        // "a=b".
        std::size_t equals = words[i].find('=');
        if (equals == String::npos || equals == 0)
            throw DescriptionError("expected key=value: " + words[i]);
        line.Properties.push_back({words[i].substr(0, equals), SplitValues(words[i].substr(equals + 1))});
    }
    return line;
}

std::vector<Line> ParseLines(const String& description) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // With no newline after the last line, end becomes size() and start size() + 1, which ends the
    // loop. After a final newline there is one more round with an empty text, which is skipped.
    for (int number = 1; start <= description.size(); ++number) {
        std::size_t end = description.find('\n', start);
        if (end == String::npos) end = description.size();
        String text = description.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        start = end + 1;
        // A "#" makes a comment only as the first non-blank character; further on it is ordinary
        // text.
        if (text.find_first_not_of(' ') == String::npos || text[text.find_first_not_of(' ')] == '#')
            continue;
        try {
            lines.push_back(ParseLine(text, number));
        } catch (const DescriptionError& e) {
            throw DescriptionError("line " + std::to_string(number) + ": " + e.what());
        }
    }
    return lines;
}

using Factory = std::function<Component*(Form&)>;

template <typename T>
Factory Make() {
    return [](Form& form) { return new T(&form); };
}

// The kinds that may stand below the first line. "form" is not among them, so a second form is
// refused as unknown.
const std::map<String, Factory>& Factories() {
    static const std::map<String, Factory> factories = {
        {"button", Make<Button>()},       {"combobox", Make<ComboBox>()},
        {"edit", Make<Edit>()},           {"groupbox", Make<GroupBox>()},
        {"image", Make<Image>()},         {"label", Make<Label>()},
        {"memo", Make<Memo>()},           {"opendialog", Make<OpenDialog>()},
        {"paintbox", Make<PaintBox>()},   {"panel", Make<Panel>()},
        {"statusbar", Make<StatusBar>()}, {"timer", Make<Timer>()},
    };
    return factories;
}

// Takes a face, a height and then styles in any order: "Face,16,bold" gives height 16 and Bold.
// The colour is black, as no style changes it.
Font ParseFont(const std::vector<String>& values) {
    Font font{DescriptionText(values, 0), DescriptionInteger(values, 1), false, false, Black};
    for (std::size_t i = 2; i < values.size(); ++i) {
        if (values[i] == "bold") font.Bold = true;
        else if (values[i] == "italic") font.Italic = true;
        else throw DescriptionError("unknown font style: " + values[i]);
    }
    return font;
}

bool ToBool(const std::vector<String>& values) {
    const String& text = DescriptionText(values, 0);
    if (text == "true") return true;
    if (text == "false") return false;
    throw DescriptionError("expected true or false: " + text);
}

// An unknown name throws while the window is being built, instead of leaving an event silently
// unbound.
template <typename Event>
const Event& FindHandler(const std::map<String, Event>& handlers, const String& name) {
    auto found = handlers.find(name);
    if (found == handlers.end()) throw DescriptionError("no handler named " + name);
    return found->second;
}

// Event properties: "OnClick=Button1Click" binds the window's handler.
bool ApplyEvent(Component& component, const Property& p, const EventHandlers& handlers) {
    // False sends the key on to the property functions. A key starting with "On" never gets there:
    // it is bound below or it throws.
    if (!p.Key.starts_with("On")) return false;
    const String& handler = DescriptionText(p.Values, 0);
    // A null pointer marks a kind the component is not, so "OnClick" on a timer matches no branch
    // and ends in the throw.
    auto* control = dynamic_cast<Control*>(&component);
    auto* form = dynamic_cast<Form*>(&component);
    auto* button = dynamic_cast<Button*>(&component);
    auto* list = dynamic_cast<ComboBox*>(&component);
    auto* timer = dynamic_cast<Timer*>(&component);
    if (p.Key == "OnClose" && form) form->OnClose = FindHandler(handlers.Close, handler);
    else if (p.Key == "OnCreate" && form) form->OnCreate = FindHandler(handlers.Notify, handler);
    else if (p.Key == "OnClick" && button) button->OnClick = FindHandler(handlers.Notify, handler);
    else if (p.Key == "OnChange" && list) list->OnChange = FindHandler(handlers.Notify, handler);
    else if (p.Key == "OnExit" && control) control->OnExit = FindHandler(handlers.Notify, handler);
    else if (p.Key == "OnTimer" && timer) timer->OnTimer = FindHandler(handlers.Notify, handler);
    else throw DescriptionError(component.Name + " has no event " + p.Key);
    return true;
}

// False means the key is unknown here and ApplyProperty may try elsewhere; a known key with a bad
// value throws instead.
bool ApplyControlProperty(Control& control, const Property& p) {
    const auto& v = p.Values;
    if (p.Key == "box") {
        control.SetBounds({DescriptionInteger(v, 0), DescriptionInteger(v, 1),
                           DescriptionInteger(v, 2), DescriptionInteger(v, 3)});
    } else if (p.Key == "pos") {
        control.SetLeft(DescriptionInteger(v, 0));
        control.SetTop(DescriptionInteger(v, 1));
    } else if (p.Key == "height") {
        control.SetHeight(DescriptionInteger(v, 0));
    } else if (p.Key == "text") {
        control.SetText(DescriptionText(v, 0));
    } else if (p.Key == "font") {
        control.SetFont(ParseFont(v));
    } else if (p.Key == "tab") {
        control.TabOrder = DescriptionInteger(v, 0);
    } else if (p.Key == "visible") {
        control.SetVisible(ToBool(v));
    } else if (p.Key == "enabled") {
        control.SetEnabled(ToBool(v));
    } else {
        return false;
    }
    return true;
}

bool ApplyFormProperty(Form& form, const Property& p) {
    const auto& v = p.Values;
    if (p.Key == "client") {
        form.SetClientSize({DescriptionInteger(v, 0), DescriptionInteger(v, 1)});
    } else if (p.Key == "position") {
        const String& text = DescriptionText(v, 0);
        // Checked first, because the next line would take every word other than "center" for
        // "designed".
        if (text != "designed" && text != "center") throw DescriptionError("unknown position: " + text);
        form.Position = text == "center" ? FormPosition::ScreenCenter : FormPosition::Designed;
    } else if (p.Key == "border") {
        const String& text = DescriptionText(v, 0);
        if (text != "sizeable" && text != "dialog") throw DescriptionError("unknown border: " + text);
        form.Border = text == "dialog" ? FormBorder::Dialog : FormBorder::Sizeable;
    } else {
        return false;
    }
    return true;
}

// Serves the components that are not controls, so keys such as "box" or "text" are refused for
// them.
bool ApplyComponentProperty(Component& component, const Property& p) {
    if (auto* dialog = dynamic_cast<OpenDialog*>(&component); dialog && p.Key == "filter") {
        dialog->Filter = DescriptionText(p.Values, 0);
        return true;
    }
    if (auto* timer = dynamic_cast<Timer*>(&component)) {
        if (p.Key == "interval") timer->SetInterval(DescriptionInteger(p.Values, 0));
        else if (p.Key == "enabled") timer->SetEnabled(ToBool(p.Values));
        else return false;
        return true;
    }
    return false;
}

// Offers the property to one function after another until one takes it. A form that does not know
// a key in ApplyFormProperty is still a Control, so "text" or "font" works on it too.
void ApplyProperty(Component& component, const Property& p, const EventHandlers& handlers) {
    if (ApplyEvent(component, p, handlers)) return;
    if (auto* form = dynamic_cast<Form*>(&component); form && ApplyFormProperty(*form, p)) return;
    if (auto* control = dynamic_cast<Control*>(&component)) {
        // A key outside the shared set goes to the control's own ApplyProperty, with its values
        // already split.
        if (ApplyControlProperty(*control, p) || control->ApplyProperty(p.Key, p.Values)) return;
    } else if (ApplyComponentProperty(component, p)) {
        return;
    }
    throw DescriptionError(component.Name + " has no property " + p.Key);
}

// Every check comes before the factory call, so a refused line adds nothing to the form.
Component& CreateComponent(Form& form, const Line& line, std::vector<Control*>& parents) {
    auto factory = Factories().find(line.Kind);
    if (factory == Factories().end()) throw DescriptionError("unknown kind " + line.Kind);
    // parents[d] is the latest control at depth d. With the form and a panel on the stack, depth 1
    // makes a sibling of the panel, depth 2 a child of it, and depth 3 has no parent.
    if (line.Depth < 1 || line.Depth > static_cast<int>(parents.size()))
        throw DescriptionError("indentation does not match a parent");
    if (form.FindComponent(line.Name)) throw DescriptionError("a second control named " + line.Name);
    Component* component = factory->second(form);
    component->Name = line.Name;
    // Drops controls at this depth or deeper, leaving the new component's parent last. Depth is at
    // least 1, so the form remains.
    parents.resize(line.Depth);
    // Other components are not pushed, so a line indented below a timer finds no parent.
    if (auto* control = dynamic_cast<Control*>(component)) {
        control->SetParent(parents.back());
        // The parent's own properties are already applied, so its font is passed down; a "font" on
        // this line comes later and overrides it.
        control->SetFont(parents.back()->GetFont());
        parents.push_back(control);
    }
    return *component;
}

}  // namespace

void BuildFromDescription(Form& form, const String& description, const EventHandlers& handlers) {
    std::vector<Line> lines = ParseLines(description);
    if (lines.empty() || lines.front().Kind != "form" || lines.front().Depth != 0)
        throw DescriptionError("line 1: a description starts with its form");
    std::vector<Control*> parents{&form};
    for (const Line& line : lines) {
        try {
            // The first record describes the caller's form and is told apart by address; each
            // other record makes a new component.
            Component& component = &line == &lines.front() ? form : CreateComponent(form, line, parents);
            if (&component == &form) form.Name = line.Name;
            for (const Property& p : line.Properties) ApplyProperty(component, p, handlers);
        } catch (const DescriptionError& e) {
            // Only description errors get the line number; other exceptions pass through
            // unchanged.
            throw DescriptionError("line " + std::to_string(line.Number) + ": " + e.what());
        }
    }
}

}  // namespace fw
