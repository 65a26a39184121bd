// One frame of the full globe scene at 1280 × 960, drawn offscreen and finished on the GPU.
#include "scene/OffscreenRender.h"
#include "tests/scene/support/GlobeFixture.h"
#include <QGuiApplication>
#include <QOpenGLFramebufferObject>
#include <benchmark/benchmark.h>

static void BM_GlobeFrame(benchmark::State &state)
{
    // Static, because QGuiApplication keeps references to argc and argv, and because the library
    // may call this function several times while only one application object may exist.
    static int argc = 1;
    static char name[] = "bench_scene_frame";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    OffscreenGL gl;
    if (!gl.Create()) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    const QSize size(1280, 960);
    GlobeFixture f = MakeGlobeFixture(
        {EncodeDateTime(2026, 12, 21, 22), {62, 15}, -10, 4}, FixtureTextures());
    const SceneView view = MakeGlobeView(f.rig, size);
    {
        // Renderer and framebuffer end with this block, while `gl` still holds the context their
        // GL objects belong to.
        SceneRenderer renderer;
        QOpenGLFramebufferObject fbo(size, QOpenGLFramebufferObject::Depth);
        fbo.bind();
        renderer.Render(f.scene.state, view, size); // uploads meshes and textures
        // Waits for the uploads, which would otherwise run into the first timed frame.
        gl.Context()->functions()->glFinish();
        for (auto _ : state) {
            renderer.Render(f.scene.state, view, size);
            // Without this wait only the queueing of the GL commands would be timed.
            gl.Context()->functions()->glFinish();
        }
        fbo.release();
    }
}
BENCHMARK(BM_GlobeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
