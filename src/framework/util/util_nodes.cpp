#include "framework/logger.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

Node* Util::FindChild(NodeRef parent, std::string_view name) {
    if (!parent) return nullptr;
    Node* child = parent->Find(name);
    if (!child) {
        CLogger::Log(ELoggerLevel::Error, "FindChild failed parent is {0}, child name is {1}", parent->Name(), name);
    }
    return child;
}

Node* Util::FindChildRecursion(NodeRef tran, std::string_view childName) {
    if (!tran || tran->Name() == childName) return tran;
    return tran->FindDescendant(childName);
}

void Util::SetActive(NodeRef obj, bool active) {
    if (obj && obj->IsActiveSelf() != active) obj->SetActive(active);
}

void Util::SetBehaviourEnable(Component* behaviour, bool enable) {
    if (behaviour && behaviour->IsEnabled() != enable) behaviour->SetEnabled(enable);
}

void Util::SetSceneObjectLayer(NodeRef obj, int layer, bool recursive) {
    if (!obj) return;
    if (recursive) return obj->SetLayerRecursively(layer);
    obj->SetLayer(layer);
}

}  // namespace framework
