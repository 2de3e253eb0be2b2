#include "tests/component/debugger/debug_fixture.h"

namespace vq::test {
namespace {

class Inspection : public DebugFixture {
protected:
    void StopWithLocals(Variables locals) {
        Program program = CartProgram();
        program.routines[0].locals.insert(program.routines[0].locals.begin(), locals.begin(), locals.end());
        StopAt(10, kInstance, program);
    }

    RemoteVar Lookup(const char* name, Ide::Id instance = kInstance) const {
        const auto [result, scope, variables] = ide.LookupRemoteVariable(instance, name);
        EXPECT_EQ(result, kOk) << name;
        EXPECT_EQ(variables.size(), 1U);
        return variables.at(0);
    }
};

Ide::Names NamesOf(const Answer<Ide::Variables>& answer) {
    Ide::Names names;
    for (const RemoteVar& variable : Granted(answer)) names.push_back(variable.name);
    return names;
}

const Answer<Ide::Variables> kRefused = {kFail, {}};

TEST_F(Inspection, EachTypeFillsItsOwnField) {
    using enum VmType;
    const std::pair<Value, RemoteVar> cases[] = {
        {{Int, -2}, {.intValue = -2, .valueType = 1}},
        {{Long, -70'000}, {.longValue = -70'000, .valueType = 2}},
        {{.type = Real, .real = 1.5}, {.realValue = 1.5F, .valueType = 3}},
        {{.type = Double, .real = 1e100}, {.doubleValue = 1e100, .valueType = 4}},
        {{.type = Decimal, .text = u"12.50"}, {.valueText = "12.50", .valueType = 5}},
        {{.type = Decimal, .text = std::u16string(200, u'9')},
         {.valueText = std::string(128, '9'), .valueType = 5}},
        {{Decimal}, {.valueType = 5}},
        {{.type = String, .text = std::u16string(200, u'a')},
         {.valueText = std::string(200, 'a'), .valueType = 6}},
        {{String}, {.valueType = 6}},
        {{Boolean, 2}, {.boolValue = true, .valueType = 7}},
        {{Boolean, 0x100}, {.boolValue = false, .valueType = 7}},
        {{VmType{8}, 1}, {.valueType = 8}},
        {{UInt, 65'535}, {.uintValue = 65'535, .valueType = 9}},
        {{ULong, 4'000'000'000}, {.ulongValue = 4'000'000'000, .valueType = 10}},
        {{.type = Blob, .text = u"bytes"}, {.valueType = 11}},
        {{.type = Date, .text = u"2024-02-29"}, {.valueText = "2024-02-29", .valueType = 12}},
        {{.type = Time, .text = u"23:59"}, {.valueText = "23:59", .valueType = 13}},
        {{.type = DateTime, .text = u"2024-02-29 23:59"}, {.valueText = "2024-02-29 23:59", .valueType = 14}},
        {{Char, 0x141}, {.byteValue = 0x41, .valueType = 18}},
        {{LongLong, -5'000'000'000}, {.longlongValue = -5'000'000'000, .valueType = 20}},
        {{Byte, 255}, {.byteValue = 255, .valueType = 21}},
        {{VmType{0x8001}}, {.valueFlags = 0x0D00, .valueType = 0x8001}},
    };
    Variables locals;
    for (const auto& [value, record] : cases) locals.push_back({u"v", value});
    StopWithLocals(locals);

    const Ide::Variables variables = Granted(ide.GetRemoteVars(kInstance, Category::Locals));
    for (std::uint16_t index = 0; index < std::size(cases); ++index) {
        RemoteVar expected = cases[index].second;
        expected.index = index;
        expected.name = "v";
        EXPECT_EQ(variables.at(index), expected) << "case " << index;
    }
}

TEST_F(Inspection, TheDescriptorsOtherFieldsArePassedOn) {
    StopWithLocals({{u"masked", {}, 0x1F, u"first", u"second", {11, 22, 33}}, {u"plain", {}, 0x11}});
    EXPECT_EQ(Lookup("masked"), (RemoteVar{.text1 = "first",
                                           .name = "masked",
                                           .valueType = 2,
                                           .text2 = "second",
                                           .word1 = 11,
                                           .word2 = 22,
                                           .word3 = 33,
                                           .attributes = 0x0D}));
    EXPECT_EQ(Lookup("plain").attributes, 0x11U);
}

TEST_F(Inspection, EachCategoryListsItsVariables) {
    StopAt(20);
    const std::pair<int, Ide::Names> cases[] = {
        {0, {"currency", "shop.app"}}, {2, {"currency"}}, {11, {"total"}}, {12, {"user"}},
        {13, {"rate", "net"}},         {18, {"carts"}},   {7, {}},
    };
    for (const auto& [category, names] : cases)
        EXPECT_EQ(NamesOf(ide.GetRemoteVars(kInstance, static_cast<Category>(category))), names) << category;
}

TEST_F(Inspection, ACategoryWhoseGroupOrObjectIsMissingFails) {
    Program bare = CartProgram();
    bare.globals = bare.shared = std::nullopt;
    bare.objects = {};
    bare.systemGlobals = {};
    bare.routines = {{kCheckout, u"sales", u"n_cart", {}, {{10}}}};
    StopAt(10, kInstance, bare);
    for (const Category category :
         {Category::Globals, Category::Shared, Category::Instance, Category::Parent})
        EXPECT_EQ(ide.GetRemoteVars(kInstance, category), kRefused);
    EXPECT_EQ(NamesOf(ide.GetRemoteVars(kInstance, Category::Application)), Ide::Names{});
    EXPECT_EQ(NamesOf(ide.GetRemoteObjVar(kInstance, 0)), Ide::Names{});
    EXPECT_EQ(ide.LookupRemoteVariable(kInstance, "x"), std::tuple(kFail, Scope::Parent, Ide::Variables(1)));

    Program orphan = CartProgram();
    orphan.objects[0].parent.reset();
    StopAt(10, kOtherInstance, orphan);
    EXPECT_EQ(ide.GetRemoteVars(kOtherInstance, Category::Parent), kRefused);
}

TEST_F(Inspection, ANameIsResolvedFromTheInnermostScopeOutwards) {
    // "x1" is declared in all five scopes, "x2" in the outer four, and so on. Its value tells them apart.
    Program program = CartProgram();
    Variables* const scopes[] = {&program.routines[0].locals, &*program.shared, &*program.globals,
                                 &program.objects[0].variables, &program.objects[1].variables};
    for (int depth = 1; depth <= 5; ++depth)
        for (int name = 1; name <= depth; ++name)
            scopes[depth - 1]->push_back({{u'x', static_cast<char16_t>(u'0' + name)}, {.integer = depth}});
    StopAt(10, kInstance, program);

    using enum Scope;
    const struct {
        const char* name;
        Scope asked;
        Scope found;
        int value;
    } cases[] = {
        {"x1", Any, Local, 1},     {"x2", Any, Shared, 2},        {"x3", Any, Global, 3},
        {"x4", Any, Instance, 4},  {"x5", Any, Parent, 5},        {"x1", Local, Local, 1},
        {"x1", Shared, Shared, 2}, {"x1", Global, Global, 3},     {"x1", Instance, Instance, 4},
        {"x1", Parent, Parent, 5}, {"This", Global, Instance, 0}, {"PARENT", Local, Parent, 0},
    };
    for (const auto& [name, asked, found, value] : cases) {
        const auto [result, scope, variables] = ide.LookupRemoteVariable(kInstance, name, asked);
        EXPECT_EQ(std::tuple(result, scope, variables.at(0).longValue), std::tuple(kOk, found, value))
            << name;
    }
    EXPECT_EQ(ide.LookupRemoteVariable(kInstance, "x5", Shared),
              std::tuple(kFail, Shared, Ide::Variables(1)));
}

TEST_F(Inspection, ObjectsAreExpandedByTheirReportedValues) {
    StopAt(10);
    const Ide::Variables root = Granted(ide.GetRemoteObjVar(kInstance, 0));
    ASSERT_EQ(root.size(), 1U);
    EXPECT_EQ(root[0], (RemoteVar{.name = "n_cart",
                                  .ulongValue = Lookup("this").ulongValue,
                                  .valueFlags = 0x0D00,
                                  .valueType = 0x8000}));
    EXPECT_EQ(NamesOf(ide.GetRemoteObjVar(kInstance, root[0].ulongValue)), Ide::Names{"total"});
    EXPECT_EQ(NamesOf(ide.GetRemoteObjVar(kInstance, Lookup("customer").ulongValue)),
              (Ide::Names{"name", "since"}));
}

TEST_F(Inspection, ArraysReportTheirBoundsAndElements) {
    Value grid = {.bounds = {{3, 1}, {1, 0}}};
    for (int number = 1; number <= 6; ++number) grid.elements.push_back({.integer = number * 10});
    StopWithLocals({{u"grid", grid},
                    {u"none", {.bounds = {{0, 1}}}},
                    {u"vast", {.bounds = {{65'536, 1}, {65'536, 1}}}},
                    {u"people", {.bounds = {{1, 1}}, .elements = {ObjectValue(2)}}}});

    const RemoteVar array = Lookup("grid");
    EXPECT_EQ(array, (RemoteVar{.name = "grid",
                                .ulongValue = array.ulongValue,
                                .valueFlags = 0x2000,
                                .valueType = 2,
                                .dimensions = 2,
                                .upperBounds = {3, 1},
                                .lowerBounds = {1, 0}}));
    Numbers indexesAndValues;
    for (const RemoteVar& element : Granted(ide.GetRemoteArrayInfo(kInstance, array.ulongValue)))
        indexesAndValues.insert(indexesAndValues.end(), {element.index, element.longValue});
    EXPECT_EQ(indexesAndValues, (Numbers{1, 10, 2, 20, 3, 30, 4, 40, 5, 50, 6, 60}));

    EXPECT_TRUE(Granted(ide.GetRemoteArrayInfo(kInstance, Lookup("none").ulongValue)).empty());
    EXPECT_THROW(ide.GetRemoteArrayInfo(kInstance, Lookup("vast").ulongValue), SystemException);
    const RemoteVar person = Granted(ide.GetRemoteArrayInfo(kInstance, Lookup("people").ulongValue)).at(0);
    EXPECT_EQ(NamesOf(ide.GetRemoteObjVar(kInstance, person.ulongValue)), (Ide::Names{"name", "since"}));
}

TEST_F(Inspection, OnlyValuesOfTheInstancesCurrentStopAreAccepted) {
    ScriptedInstance& instance = StopAt(10);
    StopAt(10, kOtherInstance);
    const Ide::Id object = Lookup("customer").ulongValue;
    const Ide::Id array = Lookup("quantities").ulongValue;
    const auto expectRefused = [&](Ide::Id id, Ide::Id asObject, Ide::Id asArray) {
        EXPECT_EQ(ide.GetRemoteObjVar(id, asObject), kRefused);
        EXPECT_EQ(ide.GetRemoteArrayInfo(id, asArray), kRefused);
    };
    expectRefused(kInstance, 0x00401000, 0);
    expectRefused(kInstance, array, object);
    Lookup("customer", kOtherInstance);
    Lookup("quantities", kOtherInstance);
    expectRefused(kOtherInstance, object, array);

    ASSERT_EQ(ide.Step(kInstance, StepMode::Over), kOk);
    ASSERT_EQ(ide.NextEvent(), Stopped(0));
    Lookup("customer");
    Lookup("quantities");
    expectRefused(kInstance, object, array);

    const Ide::Id self = Lookup("this").ulongValue;
    ASSERT_EQ(ide.Continue(kInstance), kOk);
    instance.Join();
    expectRefused(kInstance, self, array);
}

// A registered instance that is not stopped is running, or may start at any moment.
TEST_F(Inspection, AnInstanceThatIsNotStoppedHasNoVariables) {
    const auto expectNone = [this](Ide::Id id) {
        EXPECT_EQ(ide.GetRemoteVars(id, Category::Locals), kRefused);
        EXPECT_EQ(ide.GetRemoteVars(id, Category::Application), kRefused);
        EXPECT_EQ(ide.LookupRemoteVariable(id, "items", Scope::Local),
                  std::tuple(kFail, Scope::Any, Ide::Variables(1)));
    };
    ScriptedInstance& instance = NewInstance();
    instance.Call([&] {
        ASSERT_EQ(ide.NextEvent(), Registered());
        expectNone(kInstance);
    });
    expectNone(kInstance);
    expectNone(kUnknownInstance);
    EXPECT_EQ(ide.GetRemoteObjVar(kUnknownInstance, 0), kRefused);
    EXPECT_EQ(ide.GetRemoteArrayInfo(kUnknownInstance, 1), kRefused);
}

}  // namespace
}  // namespace vq::test
