/*
 * Runs small shaders and kernels on a real device and reads the results back from targets, buffers
 * and the problem log. The sources are embedded as text, and most targets are only a few texels
 * wide, so that a single pixel tells which value, variant or instance was drawn. Later tests
 * follow the life of compiled programs: states are traced, saved and warmed up, and programs that
 * no state or live material needs are released. TakeProblems serves to check that a failure was
 * reported, or that none was.
 */
#include <bit>
#include <span>

#include "engine/gfx/CommandList.h"
#include "engine/gfx/GpuMesh.h"
#include "engine/gfx/PipelineStateCollection.h"
#include "engine/gfx/ShaderSource.h"
#include "engine/platform/Files.h"
#include "support/GraphicsTest.h"

namespace vantrel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using ShaderTest = GraphicsTest;

// Both passes share the fragment stage and differ only in blending: Replace overwrites the target,
// Raise keeps the larger of the old and the new value.
constexpr std::string_view kFill = R"(@shader Fill
@keywords _HALF
@state cull off
#include "include/Fullscreen.glsl"
@fragment
uniform float _Value;
void main() {
    outColor = vec4(_Value);
#ifdef _HALF
    outColor *= 0.5;
#endif
}
@pass Replace
@pass Raise
@state blend max
)";

// One group covers eight ids or texels in x. KeepEven appends through an atomic counter in a block
// of its own, _Kept_Counter, which the tests never set by name: setting _Kept is enough.
constexpr std::string_view kKernels = R"(@compute Kernels
layout(local_size_x = 8) in;
@kernel KeepEven
uniform uint _Limit;
layout(std430, binding = 0) writeonly buffer _Kept { uint kept[]; };
layout(std430, binding = 1) buffer _Kept_Counter { uint keptCount; };
void main() {
    uint id = gl_GlobalInvocationID.x;
    if (id < _Limit && id % 2u == 0u) kept[atomicAdd(keptCount, 1u)] = id;
}
@kernel Scale
uniform sampler2D _Input;
uniform float _Factor;
layout(r32f, binding = 0) writeonly uniform image2D _Output;
void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    imageStore(_Output, texel, texelFetch(_Input, texel, 0) * _Factor);
})";

TEST_F(ShaderTest, ValuesComeFromTheBlockThenTheMaterialThenTheGlobals) {
    const auto material = Create<Material>(Shader::FromText("Fill.shader", kFill));
    const TemporaryTexture target({2, 2, TextureFormat::RFloat});
    DrawCall call{.material = material, .vertexCount = 3};
    // Captures the call by reference, so each run draws with whatever has been changed since. The
    // target is not cleared in between, which the Raise pass below relies on.
    const auto drawn = [&] {
        Graphics::SetRenderTarget(target);
        Graphics::Draw(call);
        return target->ReadPixels().GetPixel(1, 1).r;
    };
    ShaderGlobals().SetFloat("_Value", 10);
    EXPECT_EQ(drawn(), 10);
    // An integer set on the material has to reach the float uniform as 20, not as raw bits.
    material->SetInt("_Value", 20);
    EXPECT_EQ(drawn(), 20);
    call.properties.SetFloat("_Value", 30);
    EXPECT_EQ(drawn(), 30);
    material->EnableKeyword("_HALF");
    call.pass = material->FindPass("Raise");
    // With _HALF the shader puts out 30 * 0.5 = 15, but max blending keeps the 30 that the
    // previous draw left in the target. Replace then shows the 15.
    EXPECT_EQ(drawn(), 30);
    call.pass = material->FindPass("Replace");
    EXPECT_EQ(drawn(), 15);
    call.properties.Clear();
    material->Clear();
    ShaderGlobals().Clear();
    EXPECT_EQ(drawn(), 0) << "a value that is gone must not linger in the program";
}

// The count follows what a pass mentions: Plain needs one program for every set of keywords,
// Tinted one with _DARK and one without it, which makes 1 + 2 = 3.
TEST_F(ShaderTest, VariantsThatDifferInKeywordsWhichThePassNeverMentionsShareAProgram) {
    const auto material = Create<Material>(Shader::FromText("Tint.shader", R"(@shader Tint
@keywords _DARK _DARKER _UNUSED
#include "include/Fullscreen.glsl"
@pass Plain
@fragment
uniform vec4 _DARK_RED;
void main() { outColor = _DARK_RED; }
@pass Tinted
@fragment
void main() {
#ifdef _DARK
    outColor = vec4(0.25);
#else
    outColor = vec4(1.0);
#endif
}
)"));
    const Shader& shader = *material->GetShader();
    const TemporaryTexture target({2, 2});
    const auto drawn = [&](std::string_view pass, std::initializer_list<std::string_view> keywords) {
        // Keywords stay on the material between calls, so all the declared ones are switched off
        // before the wanted ones are enabled.
        for (const std::string& keyword : shader.Source().keywords) material->SetKeyword(keyword, false);
        for (const std::string_view keyword : keywords) material->EnableKeyword(keyword);
        Graphics::SetRenderTarget(target);
        Graphics::Draw({.material = material, .pass = material->FindPass(pass), .vertexCount = 3});
        return target->ReadPixels().GetPixel(1, 1).r;
    };
    ShaderGlobals().SetVector("_DARK_RED", Vec4(0.5f));
    // A name that merely begins with a keyword's is no mention of it.
    EXPECT_NEAR(drawn("Plain", {}), 0.5f, 0.01f);
    EXPECT_NEAR(drawn("Plain", {"_DARK", "_UNUSED"}), 0.5f, 0.01f);
    EXPECT_EQ(shader.CompiledProgramCount(), 1U);
    EXPECT_NEAR(drawn("Tinted", {"_DARK"}), 0.25f, 0.01f);
    EXPECT_NEAR(drawn("Tinted", {"_DARK", "_DARKER", "_UNUSED"}), 0.25f, 0.01f);
    EXPECT_FLOAT_EQ(drawn("Tinted", {"_DARKER"}), 1);
    // _DARK with _DARKER and _UNUSED shares the program of _DARK alone; _DARKER alone takes the
    // one without _DARK.
    EXPECT_EQ(shader.CompiledProgramCount(), 3U);
}

// The faulty statement is in the fifth line of the text, after an include, so the included lines
// must not shift the reported number. Three frames try to draw with the shader, yet one report is
// expected.
TEST_F(ShaderTest, AShaderThatDoesNotCompileIsReportedOnceWithItsNameAndLine) {
    const Handle<Shader> broken = Shader::FromText(
        "Broken.shader",
        "@shader \"Test/Broken\"\n@pass\n#include \"include/Fullscreen.glsl\"\n@fragment\nvoid main() { oops = 1; }");
    AddCamera();
    AddQuad(Create<Material>(broken));
    Step(3);
    EXPECT_FALSE(broken->IsSupported());
    EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("Test/Broken"), HasSubstr("Broken.shader:5"))));
    EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(ShaderTest, MalformedDirectivesNameTheirLine) {
    for (const std::string directive :
         {"@colour _C 1 1 1 1", "@color _C 1 1", "@state blend maybe", "@import \"none\""}) {
        EXPECT_THAT([&] { ShaderSource("Bad.shader", "@shader Bad\n" + directive + "\n@pass"); },
                    testing::ThrowsMessage<ShaderSyntaxError>(HasSubstr("Bad.shader:2")));
    }
}

TEST_F(ShaderTest, EveryEmbeddedShaderLinksOnThisDevice) {
    for (const ShaderSource& source : ShaderSource::ParseEmbedded([](const auto& error) { FAIL() << error.what(); })) {
        const Handle<Shader> shader = Create<Shader>(source);
        EXPECT_TRUE(shader->IsSupported()) << source.name;
        // Asking again, as each new scene's effects do, must not stall it by compiling the freed programs again.
        shader->ReleasePrograms([](const auto&, const auto&) { return false; });
        EXPECT_TRUE(shader->IsSupported()) << source.name;
        // The predicate above keeps no program, and the count is still 0 after the second
        // question, so that answer came without a compile.
        EXPECT_EQ(shader->CompiledProgramCount(), 0U) << source.name;
    }
}

TEST_F(ShaderTest, AppendedRecordsAreCountedReadBackAndDrawnIndirectly) {
    const Handle<ComputeShader> kernels = ComputeShader::FromText("Kernels.compute", kKernels);
    const int kernel = kernels->FindKernel("KeepEven");
    // No buffer is set yet, so this dispatch must be reported with the name of the missing buffer.
    kernels->Dispatch(kernel, 1);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("\"_Kept\" is not set")));

    const auto kept = Create<ComputeBuffer>(16, 4);
    const auto groups = Create<ComputeBuffer>(3, 4);
    // These are the group counts in x, y and z. Two groups of eight give the ids 0 to 15, of which
    // the limit of 11 leaves six even ones.
    groups->SetData(std::array{2U, 1U, 1U});
    kernels->SetBuffer(kernel, "_Kept", kept);
    kernels->SetInt("_Limit", 11);
    kernels->DispatchIndirect(kernel, *groups);
    // The invocations run in parallel and take their slots in no fixed order, so only the set of
    // values can be compared.
    EXPECT_THAT(kept->GetData<uint32_t>(kept->CounterValue()), testing::UnorderedElementsAre(0, 2, 4, 6, 8, 10));

    const auto arguments = Create<ComputeBuffer>(5, 4);
    // The words are index count, instance count, first index, base vertex and base instance. The
    // quad has six indices; the instance count starts at 0, so nothing would be drawn without the
    // copy below.
    arguments->SetData(std::array{6U, 0U, 0U, 0U, 0U});
    // Byte offset 4 is the second word, so the six kept records become six instances. Blended
    // additively at 0.1 each, they add up to the 0.6 expected below.
    kept->CopyCount(*arguments, 4);
    const TemporaryTexture target({2, 2});
    Graphics::SetRenderTarget(target);
    Graphics::Clear(kBlack);
    Graphics::Draw({.mesh = Create<Mesh>(Quad()),
                    .material = Unlit({0.1f, 0, 0}, "Standard/ParticleAdditive"),
                    .matrix = TRS(kZero, kIdentity, Vec3(2)),
                    .indirectArguments = arguments});
    EXPECT_THAT(target->ReadPixels().GetPixel(0, 0), IsColor({0.6f, 0, 0}));
}

TEST_F(ShaderTest, AnAsynchronousReadArrivesNextFrameWithTheDataOfItsRequest) {
    const auto buffer = Create<ComputeBuffer>(2, 4);
    const auto doomed = Create<ComputeBuffer>(2, 4);
    std::vector<Readback> results;
    buffer->SetData(std::array{1.5f, 2.5f});
    for (const auto& read : {buffer, doomed}) read->ReadAsync([&](const Readback& done) { results.push_back(done); });
    // Overwrites the data after the request, so a read that took its values only on arrival would
    // give zeros.
    buffer->SetData(std::array{0.0f, 0.0f});
    // The request outlives its buffer: its callback must still run, with hasError set.
    DestroyImmediate(doomed);
    EXPECT_TRUE(results.empty());
    Step();
    ASSERT_EQ(results.size(), 2U);
    EXPECT_THAT(results[0].As<float>(), ElementsAre(1.5f, 2.5f));
    EXPECT_TRUE(results[1].hasError);
    // Three elements do not fit into a buffer of two.
    EXPECT_THROW(buffer->SetData(std::array{1, 2, 3}), std::out_of_range);
}

// The clear writes 2, the first kernel run stores 2 * 3 = 6 in the temporary and the second stores
// 6 * 5 = 30 in the map. If the list kept only the last factor, both runs would use 5 and give 50.
TEST_F(ShaderTest, ACommandListRunsKernelsOnTemporariesWithValuesInRecordedOrder) {
    const Handle<ComputeShader> kernels = ComputeShader::FromText("Kernels.compute", kKernels);
    const int kernel = kernels->FindKernel("Scale");
    const auto map = Create<RenderTexture>(RenderTextureDesc{8, 1, TextureFormat::RFloat});
    // The list refers to the temporary by this name, since the texture itself is only obtained
    // when the list runs.
    const PropertyId scratch = "_Scratch";
    CommandList commands;
    const auto scale = [&](const TextureRef& from, const TextureRef& to, float factor) {
        commands.SetComputeTexture(kernels, kernel, "_Input", from);
        commands.SetComputeTexture(kernels, kernel, "_Output", to);
        commands.SetComputeValue(kernels, "_Factor", factor);
        commands.Dispatch(kernels, kernel, 1);
    };
    commands.SetRenderTarget(map);
    commands.ClearRenderTarget(Color(2, 0, 0));
    commands.GetTemporary(scratch, map->Desc());
    scale(map, scratch, 3);
    scale(scratch, map, 5);
    commands.ReleaseTemporary(scratch);
    commands.Execute();
    // A second run clears the map first and so gives 30 again. It must also take the temporary
    // that the first run released, which leaves two live textures: the map and the one temporary.
    commands.Execute();
    EXPECT_EQ(map->ReadPixels().GetPixel(7, 0).r, 30);
    EXPECT_FALSE(Graphics::ActiveTarget());
    EXPECT_EQ(CountLive<RenderTexture>(), 2) << "the temporary is reused";
    Step(20);
    EXPECT_EQ(CountLive<RenderTexture>(), 1) << "and freed once idle";
    const Handle<RenderTexture> done = RenderTexture::GetTemporary(map->Desc());
    RenderTexture::ReleaseTemporary(done, true);
    EXPECT_FALSE(done) << "or at once when it is done with";
}

// No camera is set, so the matrices place the quads straight in clip space, where each of the four
// pixels is 0.5 wide. Centres at -0.75 and 0.25 fill pixels 0 and 2 exactly.
TEST_F(ShaderTest, InstancesStandAtTheirMatrices) {
    const TemporaryTexture target({4, 1});
    Graphics::SetRenderTarget(target);
    Graphics::Clear(kBlack);
    const Vec3 size(0.5f, 2, 1);
    Graphics::Draw({.mesh = Create<Mesh>(Quad()),
                    .material = Unlit(kRed),
                    .instanceMatrices = {TRS({-0.75f, 0, 0}, kIdentity, size), TRS({0.25f, 0, 0}, kIdentity, size)}});
    const Bitmap row = target->ReadPixels();
    for (int x = 0; x < 4; ++x) EXPECT_THAT(row.GetPixel(x, 0), IsColor(x % 2 == 0 ? kRed : kBlack));
    // Both instances have to go out in a single draw call.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
}

// A kernel writes a position and a colour for each instance, which the vertex stage reads as its record.
constexpr std::string_view kRecordWriter = R"(@compute RecordWriter
@kernel Write
layout(local_size_x = 2) in;
layout(std430, binding = 0) writeonly buffer _Records { uint words[]; };
void main() {
    uint i = gl_GlobalInvocationID.x;
    words[2u * i] = floatBitsToUint(float(i) - 0.75);
    words[2u * i + 1u] = packUnorm4x8(i == 0u ? vec4(1.0, 0.0, 0.0, 1.0) : vec4(0.0, 1.0, 0.0, 1.0));
})";

// The record arrives as unsigned words, so the position is turned back with uintBitsToFloat and
// the colour with unpackUnorm4x8, the inverses of what the kernel wrote. Halving x makes the quad
// one pixel wide on a target of four.
constexpr std::string_view kRecordReader = R"(@shader "Test/RecordReader"
@state cull off
#include "include/Transforms.glsl"
@pass
flat VARYING vec4 color;
@vertex
void main() {
    color = unpackUnorm4x8(inRecord0.y);
    gl_Position = vec4(inPosition.x * 0.5 + uintBitsToFloat(inRecord0.x), inPosition.y * 2.0, 0.0, 1.0);
}
@fragment
void main() { outColor = color; }
)";

TEST_F(ShaderTest, InstancesReadTheRecordsThatAKernelWrote) {
    const Handle<ComputeShader> writer = ComputeShader::FromText("RecordWriter.compute", kRecordWriter);
    // Two records of eight bytes each, one word for the position and one for the colour.
    const auto records = Create<ComputeBuffer>(2, 8);
    writer->SetBuffer(0, "_Records", records);
    writer->Dispatch(0, 1);
    const TemporaryTexture target({4, 1});
    Graphics::SetRenderTarget(target);
    Graphics::Clear(kBlack);
    DrawCall call{.mesh = Create<Mesh>(Quad()),
                  .material = Create<Material>(Shader::FromText("RecordReader.shader", kRecordReader)),
                  .instanceCount = 2,
                  .instanceRecords = records};
    Graphics::Draw(call);
    const Bitmap row = target->ReadPixels();
    // Instance 0 lies at 0 - 0.75 = -0.75 and fills pixel 0 in red, instance 1 at 1 - 0.75 = 0.25
    // and fills pixel 2 in green.
    for (int x = 0; x < 4; ++x)
        EXPECT_THAT(row.GetPixel(x, 0), IsColor(std::array{kRed, kBlack, Color(0, 1, 0), kBlack}[x]));
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());

    // A record of this size has to be reported with its size.
    call.instanceRecords = Create<ComputeBuffer>(2, 68);
    Graphics::Draw(call);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Records of 68 bytes")));
}

// Each source of instances has a vertex array of its own. A driver lays a vertex array that keeps changing out anew,
// and compiles every program that is drawn with it again.
TEST_F(ShaderTest, EachBufferOfRecordsFeedsItsOwnInstancesAndTheMeshKeepsItsVertices) {
    const TemporaryTexture target({4, 1});
    Graphics::SetRenderTarget(target);
    Graphics::Clear(kBlack);
    const Handle<Mesh> quad = Create<Mesh>(Quad());
    const Handle<Material> reader = Create<Material>(Shader::FromText("RecordReader.shader", kRecordReader));
    const auto recordAt = [](float x, uint32_t packedColor) {
        auto records = Create<ComputeBuffer>(1, 8);
        records->SetData(std::array{std::bit_cast<uint32_t>(x), packedColor});
        return records;
    };
    // unpackUnorm4x8 takes red from the lowest byte and alpha from the highest, so 0xFF0000FF is
    // opaque red and 0xFF00FF00 opaque green.
    const Handle<ComputeBuffer> red = recordAt(-0.75f, 0xFF0000FF);
    const Handle<ComputeBuffer> green = recordAt(0.25f, 0xFF00FF00);
    // Going back to red after green checks that a buffer used before still feeds its own record.
    for (const Handle<ComputeBuffer>& records : {red, green, red}) {
        Graphics::Draw({.mesh = quad, .material = reader, .instanceRecords = records});
    }
    // An ordinary draw of the same mesh must find its vertices untouched by the records. It fills
    // pixel 3, from 0.5 to 1.
    Graphics::Draw({.mesh = quad, .material = Unlit(kBlue), .matrix = TRS({0.75f, 0, 0}, kIdentity, {0.5f, 2, 1})});
    const Bitmap row = target->ReadPixels();
    for (int x = 0; x < 4; ++x) {
        EXPECT_THAT(row.GetPixel(x, 0), IsColor(std::array{kRed, kBlack, Color(0, 1, 0), kBlue}[x]));
    }

    quad->Gpu().Bind();
    // Both start at 1, so the zeros expected below can only come from the queries.
    GLint enabled = 1;
    GLint divisor = 1;
    glGetVertexAttribiv(Gl::kInstanceRecord, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
    glGetVertexAttribiv(Gl::kInstanceRecord, GL_VERTEX_ATTRIB_ARRAY_DIVISOR, &divisor);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(divisor, 0);
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

// Kernels may use storage blocks, but a drawing program gets its records as instance attributes.
// The report has to name both the shader and the block.
TEST_F(ShaderTest, ADrawingProgramThatReadsAStorageBlockIsRefused) {
    const Handle<Shader> shader = Shader::FromText("Offsets.shader", R"(@shader "Test/Offsets"
#include "include/Transforms.glsl"
@pass
@vertex
layout(std430, binding = 0) readonly buffer _Offsets { vec4 offsets[]; };
void main() { gl_Position = vec4(inPosition, 1.0) + offsets[gl_InstanceID]; }
@fragment
void main() { outColor = vec4(1.0); }
)");
    EXPECT_FALSE(shader->IsSupported());
    EXPECT_THAT(TakeProblems(),
                ElementsAre(AllOf(HasSubstr("Test/Offsets"), HasSubstr("storage block"), HasSubstr("\"_Offsets\""))));
}

TEST_F(ShaderTest, DeviceFailuresAreReported) {
    // A width of 1 << 20 is 1048576 texels, which the device is expected to refuse; Create tells
    // it by returning false.
    EXPECT_FALSE(Create<RenderTexture>(RenderTextureDesc{1 << 20, 1})->Create());
    // Byte 400 lies far beyond the end of the four-byte target, so the driver raises an error,
    // which is looked for after the next frame.
    Create<ComputeBuffer>(1, 4)->CopyCount(*Create<ComputeBuffer>(1, 4), 400);
    Step();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("[OpenGL]")));
}

TEST_F(ShaderTest, TracedPipelineStatesSurviveAFileAndAreDrawnByTheWarmUp) {
    const auto traced = Create<PipelineStateCollection>();
    const auto loaded = Create<PipelineStateCollection>();
    ASSERT_TRUE(traced->BeginTrace());
    // Only one collection can trace at a time, so the second is turned away while the first is
    // running.
    EXPECT_FALSE(loaded->BeginTrace());
    AddCamera();
    AddQuad(Unlit(kRed, "Standard/Lit"))->SharedMaterial()->EnableKeyword("_TEXTURE");
    Step();
    traced->EndTrace();
    EXPECT_EQ(traced->States().size(), 2U);
    ASSERT_TRUE(traced->SaveToFile(dataFolder.Path() / "states"));
    // Loading has to skip the malformed line and the state of an unknown shader, and keep the
    // valid ones before them.
    loaded->Deserialize(Files::Read(dataFolder.Path() / "states") + "nonsense\n\"No/Such\" 0 0 RGBA8 0\n");

    const auto warmed = Create<PipelineStateCollection>();
    warmed->BeginTrace();
    // With drawing off the scene adds nothing, so the new trace holds only what the warm-up draws.
    Graphics::SetDrawingEnabled(false);
    loaded->WarmUp();
    // The warm-up is spread over the following frames, so it is not finished when the call
    // returns.
    EXPECT_FALSE(loaded->IsWarmedUp());
    Step(2);
    EXPECT_TRUE(loaded->IsWarmedUp());
    EXPECT_EQ(warmed->Serialize(), traced->Serialize());
}

// Each quad stands for one case: two whose materials are destroyed, one whose keyword is switched
// off after drawing, and one that stays as it was.
TEST_F(ShaderTest, ReleasingKeepsWhatTheStatesOrTheLiveMaterialsDrawWithAndFreesTheRest) {
    const auto states = Create<PipelineStateCollection>();
    states->Deserialize("\"Standard/Lit\" 0 0 RGBA8 24 _TEXTURE\n");
    AddCamera();
    const std::array<Handle<MeshRenderer>, 4> quads = {
        AddQuad(Unlit(kRed, "Standard/Lit"), {-2, 0, 0}), AddQuad(Unlit(kGreen, "Standard/UnlitTransparent")),
        AddQuad(Unlit(kBlue, "Standard/Lit"), {0, 2, 0}), AddQuad(Unlit(kBlue), {2, 0, 0})};
    quads[2]->SharedMaterial()->EnableKeyword("_POP");
    Step();
    // Compiles the recorded _TEXTURE variant, which none of the quads uses, before the programs
    // are counted.
    states->WarmUpNow();
    const auto compiled = [](std::string_view shader) { return Shader::Find(shader)->CompiledProgramCount(); };
    const size_t unlit = compiled("Standard/Unlit");
    const size_t lit = compiled("Standard/Lit");
    quads[2]->SharedMaterial()->SetKeyword("_POP", false);
    for (const auto& quad : std::span(quads).first(2)) {
        // Taken before the object goes, as the material is reached through its renderer and is
        // destroyed separately.
        const Handle<Material> material = quad->SharedMaterial();
        DestroyImmediate(Handle(&quad->object()));
        DestroyImmediate(material);
    }
    states->ReleaseOtherPrograms();
    EXPECT_EQ(compiled("Standard/Unlit"), unlit) << "a live material draws with it";
    EXPECT_EQ(compiled("Standard/UnlitTransparent"), 0U);
    EXPECT_GT(compiled("Standard/Lit"), 0U) << "recorded with _TEXTURE";
    EXPECT_LT(compiled("Standard/Lit"), lit) << "a live material drew with _POP, and does no longer";

    // A released program is no loss for good: the next draw compiles it again.
    AddQuad(Unlit(kGreen, "Standard/UnlitTransparent"));
    EXPECT_THAT(ColorAt(kZero), IsColor(kGreen));
}

// A stay lasts from one collection's first ReleaseOtherPrograms until another collection calls it.
// The quad is drawn during the first stay and hidden during the second, so only the end of the
// second frees its program.
TEST_F(ShaderTest, AMaterialThatOutlivesItsLevelKeepsItsProgramsOnlyWhileTheNextLevelDrawsWithIt) {
    const auto first = Create<PipelineStateCollection>();
    const auto second = Create<PipelineStateCollection>();
    AddCamera();
    const Handle<MeshRenderer> quad = AddQuad(Unlit(kRed, "Standard/UnlitTransparent"));
    const auto compiled = [] { return Shader::Find("Standard/UnlitTransparent")->CompiledProgramCount(); };
    first->ReleaseOtherPrograms();
    Step();
    second->ReleaseOtherPrograms();
    EXPECT_GT(compiled(), 0U) << "the stay that ended drew with it";

    quad->object().SetActive(false);
    Step();
    second->ReleaseOtherPrograms();
    EXPECT_GT(compiled(), 0U) << "a collection's later call keeps what a live material draws with";
    first->ReleaseOtherPrograms();
    EXPECT_EQ(compiled(), 0U) << "the material lives on, but the stay that ended never drew with it";
    quad->object().SetActive(true);
    EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
}

// Draws made before EndBuild count as the build's. The generator is drawn only then, while the
// green quad is also drawn in the frame after it, so the next release tells the two apart.
TEST_F(ShaderTest, WhatOnlyALevelsBuildDrewWithIsFreedOnceTheBuildHasEnded) {
    const auto level = Create<PipelineStateCollection>();
    AddCamera();
    const Handle<MeshRenderer> generator = AddQuad(Unlit(kRed, "Standard/UnlitTransparent"));
    // Stands aside, so that the centre checked at the end shows the generator alone.
    AddQuad(Unlit(kGreen), {0, 3, 0});
    const auto compiled = [](std::string_view shader) { return Shader::Find(shader)->CompiledProgramCount(); };
    level->ReleaseOtherPrograms();
    Step();
    generator->object().SetActive(false);
    level->ReleaseOtherPrograms();
    EXPECT_GT(compiled("Standard/UnlitTransparent"), 0U) << "the build goes on, and its material lives";

    level->EndBuild();
    Step();
    level->ReleaseOtherPrograms();
    EXPECT_EQ(compiled("Standard/UnlitTransparent"), 0U) << "only the build drew with it";
    EXPECT_GT(compiled("Standard/Unlit"), 0U) << "play draws with it";
    generator->object().SetActive(true);
    EXPECT_THAT(ColorAt(kZero), IsColor(kRed));
}

}  // namespace
}  // namespace vantrel
