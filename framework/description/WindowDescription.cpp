#include "framework/description/WindowDescription.h"

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "framework/base/Translation.h"
#include "framework/ui/Button.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FileFilter.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Image.h"
#include "framework/ui/Label.h"
#include "framework/ui/Memo.h"
#include "framework/ui/OpenDialog.h"
#include "framework/ui/PaintBox.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StatusBar.h"
#include "framework/ui/Timer.h"

namespace fw {

namespace {

// Key is everything before the first equals sign and is never empty; Values has at least one
// entry, which may be empty.
struct Property {
    String Key;
    std::vector<String> Values;
};

// Depth 0 is the form's, and each step of two blanks adds one. Number is kept for the errors found
// after parsing, when the text itself is no longer at hand.
struct Line {
    int Number = 0;
    int Depth = 0;
    String Kind;
    String Name;
    std::vector<Property> Properties;
};

// Splits "a,"b c",d" into its values; quotes may hold blanks and commas.
std::vector<String> SplitValues(const String& text) {
    std::vector<String> values(1);
    bool quoted = false;
    for (char c : text) {
        // Quotes are dropped here and only switch the meaning of commas, so "a,b" in quotes is one
        // value and without them two.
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
        // The quote is kept in the word so that SplitValues can still tell quoted commas from
        // dividing ones.
        if (c == '"') quoted = !quoted;
        if (c == ' ' && !quoted) {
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

// Relies on ParseLines to pass only lines with a non-blank character, so indent is a real
// position. Two leading blanks give Depth 1; three are refused.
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
        std::size_t equals = words[i].find('=');
        // A key must have at least one character, while an empty value is allowed: "text=" sets an
        // empty text.
        if (equals == String::npos || equals == 0)
            throw DescriptionError("expected key=value: " + words[i]);
        line.Properties.push_back({words[i].substr(0, equals), SplitValues(words[i].substr(equals + 1))});
    }
    return line;
}

std::vector<Line> ParseLines(const String& description) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The bound includes size(), so a last line without a newline is read too; start then becomes
    // size() + 1 and the loop ends.
    for (int number = 1; start <= description.size(); ++number) {
        std::size_t end = description.find('\n', start);
        if (end == String::npos) end = description.size();
        String text = description.substr(start, end - start);
        // Accepts lines that end in CR LF as well as in LF alone.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        start = end + 1;
        // Skipped lines still advance number, which keeps later error messages in step with the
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

// Setting one property: the component is of the kind its table is for.
using Setter = std::function<void(Component&, const std::vector<String>& values, const EventHandlers&)>;

// What the description may say of one kind of component: how to make it and
// each key it takes. This table is the only place that knows the keys.
struct Kind {
    std::function<Component*(Form&)> Make;
    std::map<String, Setter> Properties;
};

// Wraps a function on T as a Setter. T must be written out, as in Set<Control>, for a lambda to
// convert to the plain function pointer, and such a lambda cannot capture anything. The cast is
// unchecked, so the result belongs only in the table of T or of a kind derived from it.
template <typename T>
Setter Set(void (*apply)(T&, const std::vector<String>&)) {
    return [apply](Component& c, const std::vector<String>& v, const EventHandlers&) {
        apply(static_cast<T&>(c), v);
    };
}

// An event property: "OnClick=Button1Click" binds the window's handler.
template <typename T, typename Event>
Setter Bind(Event T::*event, const std::map<String, Event> EventHandlers::*handlers) {
    // The two member pointers say which event to fill and which map of handlers to search. Both
    // share the type Event, so pairing an event with the wrong map does not compile.
    return [event, handlers](Component& c, const std::vector<String>& v, const EventHandlers& all) {
        const std::map<String, Event>& named = all.*handlers;
        auto found = named.find(DescriptionText(v, 0));
        // A misspelt handler name stops the build of the window rather than leaving the event
        // unbound.
        if (found == named.end()) throw DescriptionError("no handler named " + DescriptionText(v, 0));
        static_cast<T&>(c).*event = found->second;
    };
}

// The face and the height are required, in that order; styles may follow in any order and number.
// No style sets a colour, so the font is black.
Font ParseFont(const std::vector<String>& values) {
    Font font{DescriptionText(values, 0), DescriptionInteger(values, 1), false, false, Black};
    for (std::size_t i = 2; i < values.size(); ++i) {
        if (values[i] == "bold") font.Bold = true;
        else if (values[i] == "italic") font.Italic = true;
        else throw DescriptionError("unknown font style: " + values[i]);
    }
    return font;
}

// Only the exact words count: "True" or "1" throws.
bool ToBool(const std::vector<String>& values) {
    const String& text = DescriptionText(values, 0);
    if (text == "true") return true;
    if (text == "false") return false;
    throw DescriptionError("expected true or false: " + text);
}

// One of the words of choices, by position.
template <typename Enum, std::size_t N>
Enum Choice(const std::vector<String>& values, const char* what, const std::array<const char*, N>& choices) {
    // The position of the word becomes the enum value, so choices must list the words in the order
    // of the enumerators, counted from 0. With "sizeable" and "dialog", the text "dialog" is found
    // at i = 1 and gives the FormBorder of value 1.
    const String& text = DescriptionText(values, 0);
    for (std::size_t i = 0; i < N; ++i)
        if (text == choices[i]) return static_cast<Enum>(i);
    throw DescriptionError(String("unknown ") + what + ": " + text);
}

// The three words stand for the Bevel values 0, 1 and 2; reordering that enum means reordering
// them here.
Bevel ParseBevel(const std::vector<String>& values) {
    return Choice<Bevel>(values, "bevel", std::array{"none", "lowered", "raised"});
}

// The error message in MemoProperties spells this number out, so the two must change together.
constexpr int kMaximumMemoLines = 10000;

// The dialog's filter with each description in the user's language; the
// patterns are names, never translated.
String TranslatedFilter(const String& filter) {
    String translated;
    for (const FilterChoice& choice : ParseFilter(filter)) {
        translated += (translated.empty() ? "" : "|") + Translate(choice.Description) + "|";
        for (std::size_t i = 0; i < choice.Patterns.size(); ++i) translated += (i ? ";" : "") + choice.Patterns[i];
    }
    return translated;
}

std::map<String, Setter> ControlProperties() {
    return {
        {"box", Set<Control>([](Control& c, const std::vector<String>& v) {
             c.SetBounds({DescriptionInteger(v, 0), DescriptionInteger(v, 1), DescriptionInteger(v, 2),
                          DescriptionInteger(v, 3)});
         })},
        {"pos", Set<Control>([](Control& c, const std::vector<String>& v) {
             c.SetLeft(DescriptionInteger(v, 0));
             c.SetTop(DescriptionInteger(v, 1));
         })},
        {"height", Set<Control>([](Control& c, const std::vector<String>& v) { c.SetHeight(DescriptionInteger(v, 0)); })},
        {"text", Set<Control>([](Control& c, const std::vector<String>& v) {
             c.SetText(Translate(DescriptionText(v, 0)));
         })},
        {"font", Set<Control>([](Control& c, const std::vector<String>& v) { c.SetFont(ParseFont(v)); })},
        {"tab", Set<Control>([](Control& c, const std::vector<String>& v) { c.SetTabOrder(DescriptionInteger(v, 0)); })},
        {"visible", Set<Control>([](Control& c, const std::vector<String>& v) { c.SetVisible(ToBool(v)); })},
        {"enabled", Set<Control>([](Control& c, const std::vector<String>& v) { c.SetEnabled(ToBool(v)); })},
        {"OnExit", Bind(&Control::OnExit, &EventHandlers::Notify)},
    };
}

// ControlKind merges these with the shared keys, so a form line also takes "text" or "font".
std::map<String, Setter> FormProperties() {
    return {
        {"client", Set<Form>([](Form& f, const std::vector<String>& v) {
             f.SetClientSize({DescriptionInteger(v, 0), DescriptionInteger(v, 1)});
         })},
        {"position", Set<Form>([](Form& f, const std::vector<String>& v) {
             f.SetPosition(Choice<FormPosition>(v, "position", std::array{"designed", "center"}));
         })},
        {"border", Set<Form>([](Form& f, const std::vector<String>& v) {
             f.SetBorder(Choice<FormBorder>(v, "border", std::array{"sizeable", "dialog"}));
         })},
        {"OnCreate", Bind(&Form::OnCreate, &EventHandlers::Notify)},
        {"OnClose", Bind(&Form::OnClose, &EventHandlers::Close)},
    };
}

std::map<String, Setter> MemoProperties() {
    return {
        // "lines=22" sizes the memo; "line.11=text" sets one line (below).
        {"lines", Set<Memo>([](Memo& m, const std::vector<String>& v) {
             // A count no window could show is a fault of the description,
             // not something to allocate.
             int count = DescriptionInteger(v, 0);
             if (count < 0 || count > kMaximumMemoLines)
                 throw DescriptionError("line count outside 0 to 10000: " + v[0]);
             // Replaces the whole content by empty lines. Properties run in the order written, so
             // "lines" has to stand before any "line.N", whose text it would otherwise wipe out.
             m.SetLines(std::vector<String>(count));
         })},
    };
}

// "line.N=text" sets line N of a memo: a key with a number in it.
bool SetMemoLine(Component& component, const Property& p) {
    auto* memo = dynamic_cast<Memo*>(&component);
    if (!memo || !p.Key.starts_with("line.")) return false;
    int index = DescriptionInteger({p.Key.substr(5)}, 0);
    std::vector<String> lines = memo->Lines();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        throw DescriptionError("line number outside the memo: " + p.Key);
    lines[index] = Translate(DescriptionText(p.Values, 0));
    memo->SetLines(std::move(lines));
    return true;
}

template <typename T>
Kind ControlKind(std::map<String, Setter> own = {}) {
    std::map<String, Setter> properties = ControlProperties();
    // merge leaves keys that are already present alone, so a kind can add keys of its own but
    // cannot replace a shared one such as "box" this way.
    properties.merge(own);
    return {[](Form& form) { return new T(&form); }, std::move(properties)};
}

const std::map<String, Kind>& Kinds() {
    static const std::map<String, Kind> kinds = {
        {"form", ControlKind<Form>(FormProperties())},
        {"button", ControlKind<Button>({{"OnClick", Bind(&Button::OnClick, &EventHandlers::Notify)}})},
        {"combobox", ControlKind<ComboBox>({
                         {"itemheight", Set<ComboBox>([](ComboBox& c, const std::vector<String>& v) {
                              c.SetItemHeight(DescriptionInteger(v, 0));
                          })},
                         {"OnChange", Bind(&ComboBox::OnChange, &EventHandlers::Notify)},
                     })},
        {"edit", ControlKind<Edit>()},
        {"groupbox", ControlKind<GroupBox>()},
        {"image", ControlKind<Image>()},
        {"label", ControlKind<Label>()},
        {"memo", ControlKind<Memo>(MemoProperties())},
        {"paintbox", ControlKind<PaintBox>()},
        {"panel", ControlKind<Panel>({
                      {"bevelouter", Set<Panel>([](Panel& p, const std::vector<String>& v) { p.SetBevelOuter(ParseBevel(v)); })},
                      {"bevelinner", Set<Panel>([](Panel& p, const std::vector<String>& v) { p.SetBevelInner(ParseBevel(v)); })},
                  })},
        {"statusbar", ControlKind<StatusBar>({
                          // "panels=500,120" gives one panel per width.
                          {"panels", Set<StatusBar>([](StatusBar& s, const std::vector<String>& v) {
                               std::vector<int> widths;
                               for (std::size_t i = 0; i < v.size(); ++i) widths.push_back(DescriptionInteger(v, i));
                               s.SetPanelWidths(widths);
                           })},
                      })},
        {"opendialog", {[](Form& form) { return new OpenDialog(&form); },
                        {{"filter", Set<OpenDialog>([](OpenDialog& d, const std::vector<String>& v) {
                              d.Filter = TranslatedFilter(DescriptionText(v, 0));
                          })}}}},
        {"timer", {[](Form& form) { return new Timer(&form); },
                   {
                       {"interval", Set<Timer>([](Timer& t, const std::vector<String>& v) {
                            t.SetInterval(DescriptionInteger(v, 0));
                        })},
                       {"enabled", Set<Timer>([](Timer& t, const std::vector<String>& v) { t.SetEnabled(ToBool(v)); })},
                       {"OnTimer", Bind(&Timer::OnTimer, &EventHandlers::Notify)},
                   }}},
    };
    return kinds;
}

// Looks in the table of the component's kind first and tries the memo line key only when that
// fails. What remains is a misspelt key or one of another kind, such as "interval" on a button.
void ApplyProperty(const Kind& kind, Component& component, const Property& p, const EventHandlers& handlers) {
    if (auto setter = kind.Properties.find(p.Key); setter != kind.Properties.end()) {
        setter->second(component, p.Values, handlers);
        return;
    }
    if (SetMemoLine(component, p)) return;
    throw DescriptionError(component.Name + " has no " + (p.Key.starts_with("On") ? "event " : "property ") + p.Key);
}

// All checks come before Make, so a refused line leaves the form as it was.
Component& CreateComponent(Form& form, const Line& line, std::vector<Control*>& parents) {
    auto kind = Kinds().find(line.Kind);
    // The table has an entry for "form" because the first line needs its properties; the extra
    // test keeps a later line from making a second form.
    if (kind == Kinds().end() || line.Kind == "form") throw DescriptionError("unknown kind " + line.Kind);
    // The stack holds one control per depth, starting with the form at 0. With two entries, depths
    // 1 and 2 are valid and 3 would skip a level.
    if (line.Depth < 1 || line.Depth > static_cast<int>(parents.size()))
        throw DescriptionError("indentation does not match a parent");
    // Every component is looked up in the form itself, so a name may not be used twice even under
    // different parents.
    if (form.FindComponent(line.Name)) throw DescriptionError("a second control named " + line.Name);
    Component* component = kind->second.Make(form);
    component->Name = line.Name;
    // Cuts the stack back to the ancestors of this line: after a control at depth 2, a line at
    // depth 1 leaves only the form.
    parents.resize(line.Depth);
    // A timer or dialog gets no parent and is not pushed, so nothing can be indented below it.
    if (auto* control = dynamic_cast<Control*>(component)) {
        control->SetParent(parents.back());
        // Set before the line's own properties are applied, so an explicit "font" replaces the
        // inherited one.
        control->SetFont(parents.back()->GetFont());
        parents.push_back(control);
    }
    return *component;
}

}  // namespace

void BuildFromDescription(Form& form, const String& description, const EventHandlers& handlers) {
    // Stands outside the try below because ParseLines already puts the line number into its
    // errors; catching them again would add a second one.
    std::vector<Line> lines = ParseLines(description);
    // Once this has passed, front() exists and is the form's line. A later line at depth 0 is
    // refused by CreateComponent.
    if (lines.empty() || lines.front().Kind != "form" || lines.front().Depth != 0)
        throw DescriptionError("line 1: a description starts with its form");
    std::vector<Control*> parents{&form};
    for (const Line& line : lines) {
        try {
            // Comparing addresses singles out the first record, which describes the form passed in
            // instead of creating a component.
            Component& component = &line == &lines.front() ? form : CreateComponent(form, line, parents);
            if (&component == &form) form.Name = line.Name;
            // at() finds an entry each time: the first kind was checked to be "form", and
            // CreateComponent has refused unknown ones.
            const Kind& kind = Kinds().at(line.Kind);
            for (const Property& p : line.Properties) ApplyProperty(kind, component, p, handlers);
        } catch (const DescriptionError& e) {
            // The setters know nothing of lines, so the number is added here. Components made
            // before the failure stay with the form.
            throw DescriptionError("line " + std::to_string(line.Number) + ": " + e.what());
        }
    }
}

}  // namespace fw
