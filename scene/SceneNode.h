#pragma once
// The 3D view's scene tree: nodes with a parent, a position, rotation angles, a uniform or
// per-axis scale, visibility, opacity and a material. Nodes live in one vector and refer to
// their parent by index, so a scene is a plain value.
#include "scene/SceneMesh.h"
#include "scene/SceneTexture.h"
#include <QColor>
#include <QMatrix4x4>
#include <QString>
#include <functional>
#include <vector>

enum class ShadeMode {
    Color,       // unlit colour (with the texture when one is set)
    Lit,         // ambient + diffuse (+ specular) from the lights, plus emissive
    NightLights, // a layer of its lit parent (same sphere): the texture shown only where the
                 // first light of the scene does not reach, drawn in the parent's pass
};

struct SceneMaterial {
    ShadeMode mode = ShadeMode::Color;
    QColor color = Qt::white; // the unlit colour; its alpha multiplies the node's opacity
    QColor diffuse = Qt::white;
    QColor ambient = QColor(0x20, 0x20, 0x20);
    QColor emissive = Qt::black;
    QColor specular = Qt::black;
    float shininess = 1;
    SceneTexture texture; // null: no texture
    bool mipmaps = true; // false for textures seen magnified (the sky spheres)
};

// Lines drawn by a node's render hook, in that node's own coordinates.
struct SceneLine {
    QVector3D from, to;
    QColor color;
    float opacity = 1;
};
using SceneLineList = std::vector<SceneLine>;

struct SceneNode {
    QString name;
    int parent = -1;
    QVector3D position;
    QVector3D rotation; // degrees about X, Y and Z
    QVector3D scale{1, 1, 1};
    bool visible = true;
    float opacity = 1;
    SceneMeshPtr mesh; // null for dummies, lights and the camera
    SceneMaterial material;
    bool twoSided = false;   // drawn without back-face culling
    bool depthWrite = true;
    bool background = false; // sky spheres: drawn first, behind everything
    bool hitTest = false;    // answers pointer clicks
    bool isLight = false;    // a white point light at the node's position while shown
    // Called at the start of every frame while the node is shown; may move other nodes.
    std::function<void(SceneLineList &)> renderHook;

    QMatrix4x4 LocalMatrix() const;
};

struct SceneState {
    std::vector<SceneNode> nodes;

    int Add(SceneNode node); // returns the new node's index
    SceneNode &operator[](int index) { return nodes[size_t(index)]; }
    const SceneNode &operator[](int index) const { return nodes[size_t(index)]; }

    QMatrix4x4 WorldMatrix(int index) const;
    QVector3D WorldPosition(int index) const { return WorldMatrix(index).map(QVector3D()); }
    bool IsShown(int index) const;          // the node and all its parents are visible
    float EffectiveOpacity(int index) const; // opacities multiplied down the tree
};
