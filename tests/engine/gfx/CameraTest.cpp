/*
 * Renders small scenes and compares single pixels, whole screenshots or draw statistics with what
 * they should be. The fixture's camera is orthographic unless a test changes it, looks along +z
 * from 10 m in front of the origin and sees 8 m by 8 m on a square screen of kSide pixels. Tests
 * build scenes with AddQuad and Unlit and read them back with ColorAt or Screenshot. Where
 * statistics matter, a Step() renders the frame that they describe.
 */
#include "engine/gfx/CommandList.h"
#include "engine/gfx/DebugDraw.h"
#include "engine/gfx/Environment.h"
#include "engine/gfx/ReflectionProbe.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

class CameraTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        camera = AddCamera();
    }

    Handle<Camera> camera;
};

/// Runs one pass of a fragment shader over the camera's image.
class Filter : public Component, public ImageEffect {
public:
    void OnRenderImage(const Handle<RenderTexture>& source, const Handle<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, material);
    }

    Handle<Material> material;
};

// Wraps a GLSL expression in a full-screen shader and adds it to the camera as one more effect.
// The expression can use uv, _MainTex and the depth helpers, and has to yield a vec4.
void AddFilter(Camera& camera, const std::string& expression) {
    const std::string text =
        "@shader Filter\n@pass\n@state cull off\n#include \"include/Fullscreen.glsl\"\n"
        "#include \"include/Depth.glsl\"\n@fragment\nvoid main() { outColor = " +
        expression + "; }";
    camera.object().AddComponent<Filter>()->material = Create<Material>(Shader::FromText("Filter.shader", text));
}

TEST_F(CameraTest, SpaceIsLeftHandedAndTheScreenStartsAtTheBottomLeft) {
    camera->orthographic = false;
    AddQuad(Unlit(kRed), {3, 0, 0});
    AddQuad(Unlit(kGreen), {0, 3, 0});
    // Blue is nearer because z grows away from the camera, so it hides the white quad although
    // that one is added later.
    AddQuad(Unlit(kBlue), {0, 0, -1}, 1);
    AddQuad(Unlit(kWhite), {0, 0, 1}, 1);
    const Bitmap screen = Screenshot();
    EXPECT_THAT(screen.GetPixel(48, 32), IsColor(kRed));
    EXPECT_THAT(screen.GetPixel(32, 48), IsColor(kGreen));
    EXPECT_THAT(screen.GetPixel(32, 32), IsColor(kBlue));
    EXPECT_THAT(screen.GetPixel(16, 16), IsColor(kBlack));
}

TEST_F(CameraTest, OnlyTheSideThatTheNormalPointsToIsDrawnEvenWhenMirrored) {
    const auto quad = AddQuad(Unlit(kRed));
    EXPECT_THAT(quad->SharedMesh()->Data().normals[0], IsNear(kBack, 1e-6));
    EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
    // Mirroring reverses the winding of the triangles, so culling has to be reversed as well to
    // keep the front visible.
    quad->transform().SetLocalScale({-2, 2, 2});
    EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
    quad->transform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(ColorAt(kZero), IsColor(kBlack));
}

TEST_F(CameraTest, TextureRowZeroIsAtTheBottomAndEditsArrive) {
    const auto texture = Create<Texture2D>(Bitmap(2, 2, TextureFormat::RGB8, kBlue));
    // Keeps neighbouring texels from mixing into the sampled colours.
    texture->filterMode = FilterMode::Point;
    AddQuad(Unlit(kWhite), kZero, 8)->SharedMaterial()->SetTexture("_MainTex", texture);
    EXPECT_THAT(ColorAt({2, -2, 0}), IsColor(kBlue));
    // The quad fills the view, so texel (1, 0) is its lower right quarter, where (2, -2) lies.
    texture->EditPixels().SetPixel(1, 0, kRed);
    EXPECT_THAT(ColorAt({2, -2, 0}), IsColor(kRed));
    EXPECT_THAT(ColorAt({2, 2, 0}), IsColor(kBlue));
}

TEST_F(CameraTest, AnUnreadableTextureLetsGoOfItsPixelsOnceDrawnAndTakesNewOnes) {
    const auto texture = Create<Texture2D>(Bitmap(2, 4, TextureFormat::RGB8, kBlue));
    texture->readable = false;
    texture->filterMode = FilterMode::Point;
    AddQuad(Unlit(kWhite), kZero, 8)->SharedMaterial()->SetTexture("_MainTex", texture);
    // Before the first draw the pixels are still in memory, even though the texture is marked
    // unreadable.
    EXPECT_EQ(texture->Pixels().Width(), 2);
    EXPECT_THAT(ColorAt({2, -2, 0}), IsColor(kBlue));
    EXPECT_TRUE(texture->Pixels().Bytes().empty());
    EXPECT_EQ(std::tuple(texture->Width(), texture->Height(), texture->Format()),
              std::tuple(2, 4, TextureFormat::RGB8));
    // Drawing again has to work from the graphics card's copy, since the pixels in memory are
    // gone.
    EXPECT_THAT(ColorAt({2, -2, 0}), IsColor(kBlue));

    // The replacement has another size and format, so the texture cannot simply be refilled in
    // place.
    texture->EditPixels() = Bitmap(1, 1, TextureFormat::RGBA8, kRed);
    EXPECT_EQ(std::tuple(texture->Width(), texture->Height(), texture->Format()),
              std::tuple(1, 1, TextureFormat::RGBA8));
    EXPECT_THAT(ColorAt({2, -2, 0}), IsColor(kRed));
}

TEST_F(CameraTest, ScreenPointsAndRaysAgreeWithTheProjection) {
    camera->transform().SetPositionAndRotation({1, 2, 3}, Euler(20, 50, 10));
    // Differs from the square screen, so a conversion that took the aspect from the screen would
    // fail.
    camera->aspect = 0.6f;
    // The point is 7 m in front of the camera, which is the depth expected as z of the screen
    // point.
    const Vec3 point = camera->transform().TransformPoint({1, -2, 7});
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * Vec4(point, 1);
        const Vec3 onScreen = camera->WorldToScreenPoint(point);
        // Clip coordinates divided by w run from -1 to 1; adding 1 and multiplying by half the
        // side turns them into pixels.
        EXPECT_THAT(onScreen, IsNear(Vec3((Vec2(clip) / clip.w + 1.0f) * (kSide / 2.0f), 7), 1e-3));
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point, 1e-4));
        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Holds only if the ray's direction has length one. In the orthographic case it also needs
        // an origin that moves with the pixel.
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point, 1e-4));
    }
}

TEST_F(CameraTest, DrawsOnlyEnabledRenderersOnItsLayers) {
    const auto quad = AddQuad(Unlit(kRed));
    quad->object().SetLayer(3);
    camera->cullingMask = ~MaskOf(3);
    EXPECT_THAT(ColorAt(kZero), IsColor(kBlack));
    camera->cullingMask = MaskOf(3);
    quad->SetEnabled(false);
    EXPECT_THAT(ColorAt(kZero), IsColor(kBlack));
    // Switching on and off repeatedly must leave the renderer registered once; a double entry
    // would not show in the colour, only as a third draw call.
    quad->SetEnabled(true);
    quad->SetEnabled(false);
    quad->SetEnabled(true);
    Step();
    EXPECT_EQ(Graphics::Stats().drawCalls, 2) << "the quad once, and the copy to the screen";
    EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
}

TEST_F(CameraTest, TransparentThingsBlendFromFarToNearOverTheSky) {
    const auto environment = Spawn<Environment>("Environment");
    environment->skybox = Create<Material>("Standard/Sky");
    environment->atmosphere = Atmosphere{.skyTop = kBlue, .skyHorizon = kBlue, .skyBottom = kBlue};
    // Red is nearer but added first, so drawing in order of creation would fail. Over blue, green
    // gives (0, 0.5, 0.5) and red on top gives (0.5, 0.25, 0.25).
    AddQuad(Unlit(kRed.WithAlpha(0.5f), "Standard/UnlitTransparent"), {0, 0, -1});
    AddQuad(Unlit(kGreen.WithAlpha(0.5f), "Standard/UnlitTransparent"), {0, 0, 1});
    EXPECT_THAT(ColorAt({0, -0.5f, 0}), IsColor({0.5f, 0.25f, 0.25f}));
}

TEST_F(CameraTest, TheSkyTurnsAboutTheVerticalWithItsSun) {
    camera->orthographic = false;
    const auto environment = Spawn<Environment>("Environment");
    environment->skybox = Create<Material>("Standard/Sky");
    environment->atmosphere = Atmosphere{.skyTop = kBlue, .skyHorizon = kBlue, .skyBottom = kBlue};
    environment->sun = Spawn<Light>("Sun");
    environment->sun->transform().SetRotation(LookRotation(kRight));  // the sun stands low, to the camera's left
    const auto middle = [] { return Screenshot().GetPixel(kSide / 2, kSide / 2); };
    EXPECT_THAT(middle(), IsColor(kBlue, 0.01f));

    // Positive angles turn left to front, as a yaw does in this left-handed space; -90 puts the
    // sun behind the camera.
    environment->skybox->SetFloat("_Rotation", 90);
    EXPECT_GT(middle().r, 0.9f) << "a quarter turn brings the sun in front";
    environment->skybox->SetFloat("_Rotation", -90);
    EXPECT_THAT(middle(), IsColor(kBlue, 0.01f));
}

TEST_F(CameraTest, ALaterCameraDrawsOverAnEarlierOne) {
    AddQuad(Unlit(kRed), kZero, 8);
    // Lies behind the red quad, so it shows only because the upper camera clears the depth.
    AddQuad(Unlit(kGreen), {0, 0, 5})->object().SetLayer(1);
    const Handle<Camera> upper = AddCamera();
    upper->depth = 1;
    // Clearing the colour too would wipe out the red that the first camera drew.
    upper->clearFlags = CameraClearFlags::Depth;
    upper->cullingMask = MaskOf(1);
    EXPECT_THAT(ColorAt(kZero), IsColor(kGreen));
    EXPECT_THAT(ColorAt({3, 3, 0}), IsColor(kRed));
}

TEST_F(CameraTest, TheSunLightsWhatFacesItOverTheAmbientLight) {
    const auto environment = Spawn<Environment>("Environment");
    // Equal sky and ground light make the ambient part independent of the normal.
    environment->ambientSky = environment->ambientGround = {0, 0, 0.5f};
    environment->sun = Spawn<Light>("Sun");
    environment->sun->color = kRed;
    environment->sun->intensity = 0.8f;
    AddQuad(Material::Default());
    EXPECT_THAT(ColorAt(kZero), IsColor({0.8f, 0, 0.5f}));
    // Now the light shines on the quad's back and only the ambient part is left.
    environment->sun->transform().SetEulerAngles({0, 180, 0});
    EXPECT_THAT(ColorAt(kZero), IsColor({0, 0, 0.5f}));
}

TEST_F(CameraTest, ABigMeshIsCulledInClustersAndShowsNoHoles) {
    const auto ground = AddQuad(Unlit(kRed), kZero, 100);
    // 261 * 261 = 68,121 vertices, against the 65,536 that a 16-bit index can address.
    ground->SharedMesh()->SetData(Quad(260));  // more vertices than 16 bits count
    // The quad now reaches from -95 to 5 on both axes, so the view covers under one percent of its
    // area; less than a twentieth of the triangles may be drawn.
    ground->transform().SetPosition({-45, -45, 0});
    Step();
    EXPECT_LT(Graphics::Stats().triangles, 2 * 260 * 260 / 20);
    EXPECT_TRUE(Screenshot() == Bitmap(kSide, kSide, TextureFormat::RGB8, kRed));
}

TEST_F(CameraTest, AStaticBatchKeepsItsPartsInPlaceAndSwitchable) {
    const auto red = AddQuad(Unlit(kRed), {-2, 0, 0});
    const auto green = AddQuad(Unlit(kGreen), {2, 0, 0});
    const Handle<SceneObject> root = SceneObject::Create("Root");
    // An arbitrary pose: combining under this root has to compensate for it, or the parts would
    // jump.
    root->transform().SetPositionAndRotation({5, 1, 2}, Euler(0, 70, 0));
    const Bitmap before = Screenshot();
    const std::vector<Handle<SceneObject>> parts = {&red->object(), &green->object()};
    MeshRenderer::CombineStatic(parts, *root);
    EXPECT_TRUE(green->IsPartOfStaticBatch());
    // The batch has to hold its own copy of the geometry, so losing a source mesh changes nothing.
    DestroyImmediate(green->SharedMesh());
    EXPECT_TRUE(Screenshot() == before);
    DestroyImmediate(parts[0]);
    EXPECT_THAT(ColorAt({-2, 0, 0}), IsColor(kBlack));
    EXPECT_THAT(ColorAt({2, 0, 0}), IsColor(kGreen));
}

TEST_F(CameraTest, AMaterialInstanceIsPrivateAndOutlivesTheOriginalInAClone) {
    const Handle<Material> shared = Unlit(kRed);
    const auto original = AddQuad(shared);
    original->MaterialInstance()->SetColor("_Color", kGreen);
    // Asking a second time returns the same instance; a copy of the copy would carry the suffix
    // twice.
    EXPECT_EQ(original->MaterialInstance()->Name(), "Standard/Unlit (Instance)");
    EXPECT_EQ(shared->GetColor("_Color"), kRed);
    Instantiate(original, {3, 0, 0}, kIdentity);
    // Changing this clone's instance must leave the other clone green.
    Instantiate(original, {-3, 0, 0}, kIdentity)->MaterialInstance()->SetColor("_Color", kBlue);
    Destroy(Handle(&original->object()));
    // Destroy takes effect with the frame, so the clones are checked after the original is gone.
    Step();
    EXPECT_THAT(ColorAt({3, 0, 0}), IsColor(kGreen));
    EXPECT_THAT(ColorAt({-3, 0, 0}), IsColor(kBlue));
}

TEST_F(CameraTest, ImageEffectsRunInOrderAndCanReadDepthAndNormals) {
    AddQuad(Unlit(kRed));
    camera->depthNormalsTexture = true;
    // The quad is 10 m away, so its linear depth is 10 / 40 = 0.25.
    camera->farClipPlane = 40;
    // Gives (1, 0.25, 0.5) on the quad, whose view normal has z = -1; the second filter turns that
    // into (0.25, 0.5, 1). In the reverse order the red channel read here would be 0.
    AddFilter(*camera, "vec4(texture(_MainTex, uv).r, SceneLinearDepth(uv), -0.5 * SceneViewNormal(uv).z, 1)");
    AddFilter(*camera, "texture(_MainTex, uv).gbra");
    EXPECT_THAT(ColorAt(kZero), IsColor({0.25f, 0.5f, 1}));
}

TEST_F(CameraTest, AntiAliasingSoftensSlantedEdgesOnly) {
    AddQuad(Unlit(kWhite), kZero, 5)->transform().SetEulerAngles({0, 0, 15});
    const auto greyPixels = [] {
        // On a white quad over black, a byte between the extremes can only be a softened edge.
        return std::ranges::count_if(Screenshot().Converted(TextureFormat::R8).Bytes(),
                                     [](std::byte value) { return value != std::byte{0} && value != std::byte{255}; });
    };
    EXPECT_EQ(greyPixels(), 0);
    camera->antiAliasing = true;
    // The outline is 4 * 5 m, or 160 pixels at 8 pixels a metre, so the bounds allow roughly one
    // to two grey pixels per pixel of edge.
    EXPECT_THAT(greyPixels(), testing::AllOf(testing::Gt(100), testing::Lt(400)));
}

TEST_F(CameraTest, WithDrawingOffOnlyExplicitRendersRun) {
    const Handle<Mesh> quad = Create<Mesh>(Quad());
    const Handle<Material> red = Unlit(kRed);
    const Subscription submitting = Camera::OnPreRender().Listen(
        [&](Camera& rendering) { rendering.Submit({.mesh = quad, .material = red}, quad->LocalBounds()); });
    Graphics::SetDrawingEnabled(false);
    Step();
    // Not even the copy to the screen is made.
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);

    camera->targetTexture = Create<RenderTexture>(RenderTextureDesc{16, 16, TextureFormat::RGBA8, 24});
    CommandList commands;
    // The target has 2 pixels a metre, so x = 2 lands at pixel 8 + 4 = 12. The red quad comes from
    // the listener in the same render.
    commands.Draw({.mesh = quad, .material = Unlit(kGreen), .matrix = TRS({2, 0, 0})});
    camera->Render(&commands);
    EXPECT_THAT(camera->targetTexture->ReadPixels().GetPixel(8, 8), IsColor(kRed));
    EXPECT_THAT(camera->targetTexture->ReadPixels().GetPixel(12, 8), IsColor(kGreen));
}

TEST_F(CameraTest, SubmissionsHandedOverAtACullAreNotDrawnAgain) {
    const Handle<Mesh> quad = Create<Mesh>(Quad());
    const Handle<Material> red = Unlit(kRed);
    Subscription submitting = Camera::OnCull().Listen(
        [&](Camera& culling) { culling.Submit({.mesh = quad, .material = red}, quad->LocalBounds()); });
    camera->targetTexture = Create<RenderTexture>(RenderTextureDesc{16, 16, TextureFormat::RGBA8, 24});

    // Raises OnCull, where the listener submits, and hands the resulting calls to the caller
    // instead of drawing them.
    const std::vector<DrawCall> calls = camera->CullSubmissions();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].material, red);
    // Unsubscribes before rendering, so any red in the image could only be a leftover of the
    // earlier submission.
    submitting = {};
    camera->Render();
    EXPECT_THAT(camera->targetTexture->ReadPixels().GetPixel(8, 8), testing::Not(IsColor(kRed)));
}

TEST_F(CameraTest, ATargetThatLetGoOfItsDepthBufferGetsANewOneForItsNextDraw) {
    const auto target = Create<RenderTexture>(RenderTextureDesc{16, 16, TextureFormat::RGBA8, 24});
    camera->targetTexture = target;
    // Drawn near to far: only the depth buffer keeps the far white square from covering the blue one.
    AddQuad(Unlit(kBlue), {0, 0, -1}, 1);
    AddQuad(Unlit(kWhite), {0, 0, 1}, 1);
    // The second round draws after the depth buffer was released in the first, so it needs a new
    // one to keep blue in front.
    for (int draw = 0; draw < 2; ++draw) {
        camera->Render();
        EXPECT_THAT(target->ReadPixels().GetPixel(8, 8), IsColor(kBlue)) << draw;
        target->ReleaseDepthBuffer();
        EXPECT_THAT(target->ReadPixels().GetPixel(8, 8), IsColor(kBlue)) << draw;
        EXPECT_FALSE(target->HasDepthBuffer()) << "reading needs none";
    }
}

TEST_F(CameraTest, TheOverlayIsInPixelsAndDebugShapesLastOneFrame) {
    // The corner triangle is bounded by x + y = 20 in pixels: (4, 4) is inside and (16, 16)
    // outside. Its green comes from the vertices, as the material is white.
    const std::vector<DynamicVertex> corner = {{{0, 0, 0}, kGreen}, {{0, 20, 0}, kGreen}, {{20, 0, 0}, kGreen}};
    const Handle<Material> material = Unlit(kWhite);
    const Subscription drawing =
        Graphics::OnDrawOverlay().Listen([&] { Graphics::DrawGeometry({.vertices = corner, .material = material}); });
    camera->showsDebugDraw = true;
    // At 8 pixels a metre, 2.06 m is 16.5 pixels above the middle. The line thus runs through the
    // centre of a pixel row and not along the border of two.
    DebugDraw::Line({-4, 2.06f, 0}, {4, 2.06f, 0}, kRed);
    EXPECT_THAT(Screenshot().GetPixel(4, 4), IsColor(kGreen));
    EXPECT_THAT(Screenshot().GetPixel(16, 16), IsColor(kBlack));
    EXPECT_THAT(ColorAt({0, 2.06f, 0}), IsColor(kRed));
    // Taking screenshots does not end the frame, so the line lasts until this step.
    Step();
    EXPECT_THAT(ColorAt({0, 2.06f, 0}), IsColor(kBlack));
}

TEST_F(CameraTest, AProbeShowsEachThingInItsOwnDirection) {
    // One direction for each face of the cube. They are off-centre by unequal amounts, so a
    // mirrored, turned or swapped face would miss its quad.
    const std::vector<Vec3> directions = {{1, 0.5f, 0.3f},   {-1, 0.5f, -0.3f}, {0.5f, 1, 0.3f},
                                          {-0.3f, -1, 0.5f}, {0.5f, -0.3f, 1},  {0.3f, 0.5f, -1}};
    for (const Vec3& direction : directions) {
        // Turns the quad's normal back towards the origin, where the probe stands; otherwise the
        // probe would see undrawn backs.
        AddQuad(Unlit(kRed), direction * 3.0f, 0.8f)->transform().SetRotation(LookRotation(direction));
    }
    const auto probe = Spawn<ReflectionProbe>("Probe");
    probe->RenderProbe();
    const auto lookup = Create<Material>(Shader::FromText("Lookup.shader", R"(@shader Lookup
@pass
@state cull off
#include "include/Fullscreen.glsl"
@fragment
uniform samplerCube _Cube;
uniform vec3 _Direction;
void main() { outColor = texture(_Cube, _Direction); })"));
    lookup->SetTexture("_Cube", probe->CubeTexture());
    // A single pixel is enough, because the shader samples one direction for the whole target.
    const TemporaryTexture result({1, 1});
    const auto colorTowards = [&](const Vec3& direction) {
        lookup->SetVector("_Direction", direction);
        Graphics::Blit(nullptr, result, lookup);
        return result->ReadPixels().GetPixel(0, 0);
    };
    for (const Vec3& direction : directions) EXPECT_THAT(colorTowards(direction), IsColor(kRed));
    // No quad lies straight along +x, so this shows that the cube is not simply red all over.
    EXPECT_THAT(colorTowards(kRight), IsColor(kBlack));
}

}  // namespace
}  // namespace vantrel
