/*
 * Works out what a node inherits by following parent indices up to a root, whose parent is -1; the
 * chain must not loop, or WorldMatrix never returns.
 */
#include "scene/SceneNode.h"

QMatrix4x4 SceneNode::LocalMatrix() const
{
    // QMatrix4x4 multiplies on the right, so a vertex meets these steps in reverse: scale, then
    // the turns about Z, X and Y, then the move.
    QMatrix4x4 m;
    m.translate(position);
    m.rotate(rotation.y(), 0, 1, 0);
    m.rotate(rotation.x(), 1, 0, 0);
    m.rotate(rotation.z(), 0, 0, 1);
    m.scale(scale);
    return m;
}

int SceneState::Add(SceneNode node)
{
    nodes.push_back(std::move(node));
    return int(nodes.size()) - 1;
}

QMatrix4x4 SceneState::WorldMatrix(int index) const
{
    QMatrix4x4 m;
    for (int i = index; i >= 0; i = nodes[size_t(i)].parent)
        m = nodes[size_t(i)].LocalMatrix() * m;
    return m;
}

bool SceneState::IsShown(int index) const
{
    for (int i = index; i >= 0; i = nodes[size_t(i)].parent)
        if (!nodes[size_t(i)].visible)
            return false;
    return true;
}

float SceneState::EffectiveOpacity(int index) const
{
    float opacity = 1;
    for (int i = index; i >= 0; i = nodes[size_t(i)].parent)
        opacity *= nodes[size_t(i)].opacity;
    return opacity;
}
