#include "framework/base/Translation.h"

namespace fw {

namespace {

std::unique_ptr<const Catalogue>& CatalogueInUse() {
    static std::unique_ptr<const Catalogue> catalogue;
    return catalogue;
}

}  // namespace

void UseCatalogue(std::unique_ptr<const Catalogue> catalogue) { CatalogueInUse() = std::move(catalogue); }

String Translate(const String& source) {
    if (!CatalogueInUse() || source.empty()) return source;
    std::optional<String> translation = CatalogueInUse()->Find(source);
    return translation && !translation->empty() ? *translation : source;
}

}  // namespace fw
