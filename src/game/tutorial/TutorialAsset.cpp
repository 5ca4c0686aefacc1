/*
 * Turns one content node into a step, condition or action: a node that is no mapping is resolved
 * as a reference, while a mapping becomes a new asset whose fields are read through the codecs of
 * its type.
 */
#include "game/tutorial/TutorialAsset.h"

#include "engine/object/DataAsset.h"

#include <fmt/format.h>

namespace Game::Tutorial {

Engine::DataAsset* ReadTutorialAsset(const Engine::Content::Node& node, Engine::ReadContext& context,
                                     const Engine::TypeInfo& base) {
    if (!node.IsMapping())
        return static_cast<Engine::DataAsset*>(context.ResolveReference(node, base));
    // Without a class the asset is of the listed kind itself.
    const Engine::TypeInfo* type = &base;
    if (const Engine::Content::Node* className = node.Find("class")) {
        type = Engine::TypeRegistry::Instance().Find(className->Text());
        if (!type || !type->IsA(base) || !type->CanCreate())
            className->Fail(fmt::format("'{}' is not a kind of {}", className->Text(), base.Name()));
    }
    Engine::DataAsset& asset = Engine::DataAsset::Create(*type);
    asset.SetName(type->Name());
    for (const auto& [key, value] : node.Entries()) {
        // It chose the type above and is no field to look up.
        if (key == "class")
            continue;
        const Engine::FieldInfo* field = type->FindField(key);
        if (!field)
            value.Fail(fmt::format("{} has no field '{}'", type->Name(), key));
        field->codec->Read(field->address(static_cast<Engine::Object*>(&asset)), value, context);
    }
    // Called last, so the asset finds its listed fields already read.
    asset.OnLoaded();
    return &asset;
}

} // namespace Game::Tutorial
