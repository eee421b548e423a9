#include "app/Placement.h"

#include <cstdio>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/system/Registry.h"
#include "framework/system/SystemPath.h"

namespace placement {

namespace {

// The stored values, in the order they are always read and written.
struct PlacementValue {
    const char* Name;
    int (fw::Control::*Get)() const;
    void (fw::Control::*Set)(int);
};

constexpr PlacementValue Values[] = {
    {"Top", &fw::Control::Top, &fw::Control::SetTop},
    {"Left", &fw::Control::Left, &fw::Control::SetLeft},
    {"Width", &fw::Control::Width, &fw::Control::SetWidth},
    {"Height", &fw::Control::Height, &fw::Control::SetHeight},
};

}  // namespace

void RestorePlacement(fw::Form& form, const char* key) {
    fw::Registry registry;
    if (!registry.OpenKey(key, false)) return;  // nothing stored yet: the window stays centred
    for (const PlacementValue& value : Values) {
        try {
            (form.*value.Set)(registry.ReadInteger(value.Name));
        } catch (const fw::RegistryError&) {
            return;  // what was applied stays; the window is still centred
        }
    }
    form.SetPosition(fw::FormPosition::Designed);
}

void StorePlacement(fw::Form& form, const char* key) {
    fw::Registry registry;
    std::vector<fw::NamedInteger> values;
    for (const PlacementValue& value : Values) values.push_back({value.Name, (form.*value.Get)()});
    try {
        registry.OpenKey(key, true);  // a key that cannot be made fails the write
        registry.WriteIntegers(values);
    } catch (const fw::RegistryError& failure) {
        // The terminal reads UTF-8; the message is CP932 like every text here.
        std::fprintf(stderr, "vokta: the placement of %s was not stored: %s%s%s\n", form.Name.c_str(),
                     fw::ToSystemPath(failure.Message()).c_str(), failure.Reason().empty() ? "" : ": ",
                     failure.Reason().c_str());
    }
}

}  // namespace placement
