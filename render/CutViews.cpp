/*
 * Derives the cut views from the scene's current state; SectionOf then cuts a view's corners at
 * its depth.
 */
#include "render/CutViews.h"

#include "scene/SectionPolygon.h"

#include <algorithm>

// Back refers to the matrix inside Scene, so the view must not outlive it.
TCutView MainCutView(const TCubeState& Scene) {
    TCutView view{Scene.BmpCentre, Scene.CutZ, Scene.SphereRadius, Scene.ViewMatrix, 2, {}};
    std::copy(std::begin(Scene.MainCorners), std::end(Scene.MainCorners), view.Corners);
    return view;
}

std::array<TCutView, 2> SideCutViews(const TCubeState& Scene) {
    const double s = Scene.SmallScale;
    std::array<TCutView, 2> views = {
        TCutView{
            Scene.CentreLL, s * Scene.Cut[1], Scene.SphereRadius * s, Scene.SideXZMatrix, 1, {}},
        TCutView{
            Scene.CentreLR, s * Scene.Cut[0], Scene.SphereRadius * s, Scene.SideZYMatrix, 0, {}}};
    // The frames take the same s as Depth, so corners and plane agree: s = 0.5 puts a Cut of 40 at
    // depth 20.
    const TMatrix frames[2] = {TCubeState::SideXZView(s), TCubeState::SideZYView(s)};
    for (int v = 0; v < 2; ++v)
        for (int i = 0; i < 8; ++i)
            views[v].Corners[i] = MatVect(frames[v], Scene.MainCorners[i]);
    return views;
}

TAVect SectionOf(const TCutView& View) {
    TAVect polygon;
    CutPolygon(View.Corners, polygon, View.Depth);
    return polygon;
}
