// Feeds arbitrary bytes as XML to both animation-set readers, then plays
// what they accepted on the controllers.
#include <cstddef>
#include <cstdint>

#include "fuzz_engine.h"
#include "Shared/BrannicEngine2/DataTypes/DataAnimSet.h"
#include "Shared/BrannicEngine2/DataTypes/DataObjectAnimSet.h"
#include "Shared/BrannicEngine2/GameObjectSprite.h"
#include "Shared/BrannicEngine2/ObjectAnimController.h"
#include "Shared/BrannicEngine2/SpriteAnimController.h"

// Parses the input once and hands the same document to both readers, dropping input that is not
// accepted as XML. Each sprite definition is played for eight steps on one sprite's own
// controller, then up to four object animations are played by name on a controller built over that
// same sprite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TiXmlDocument document;
    if (!FuzzParseXML(data, size, document))
        return 0;

    DataAnimSet sprites;
    sprites.ParseXML(document);
    GameObjectSprite sprite;
    for (int i = 0; i < sprites.GetCount(); ++i) {
        sprite.GetSpriteAnim()->Play(&sprites.GetDefinitions()[i], false);
        for (int step = 0; step < 8; ++step)
            sprite.GetSpriteAnim()->Update(0.07f);
    }

    DataObjectAnimSet objects;
    objects.ParseXML(document);
    ObjectAnimController controller(&sprite);
    controller.SetAnimSet(&objects);
    for (int i = 0; i < objects.GetAnimCount() && i < 4; ++i) {
        TiXmlElement* root = document.FirstChildElement("DataObjectAnimSet");
        const char* name = nullptr;
        int n = 0;
        // Play takes a name, so this walks to the element at position i to fetch it; a missing
        // attribute is played as an empty name.
        for (TiXmlElement* e = root != nullptr ? root->FirstChildElement("BEObjectAnim") : nullptr; e != nullptr;
             e = e->NextSiblingElement("BEObjectAnim"), ++n)
            if (n == i)
                name = e->Attribute("name");
        controller.Play(name != nullptr ? name : "");
        for (int step = 0; step < 16; ++step)
            controller.Update(0.05f);
    }
    return 0;
}
