// The lower EICAS through the real module loaded by the reference host: the page it comes up on,
// the ENG page's readouts from the simulator, and its N2 exceedance holds, which are the upper
// EICAS's own: the same hold lit on both displays in the same frames, running out together, and
// held on the lower display while the upper one shows its primary page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "host/simulator/session.h"

namespace torvik_host {
namespace {

// Elements by their 1-based position in tree order: the chain index plus one.
constexpr int kLowerRightN2Hold = 6;     // EICAS2 chain index 5
constexpr int kLowerLeftN2Hold = 10;     // EICAS2 chain index 9
constexpr int kLowerRightN2 = 12;        // EICAS2 chain index 11
constexpr int kUpperRightN2Hold = 64;    // EICAS chain index 63
constexpr int kUpperSecondaryPage = 60;  // EICAS chain index 59
constexpr uint32_t kRightN2 = 0x284;

class LowerEicasThroughTheHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        session = new Session(SessionOptions{});
        session->Sim().SetVariable(0x2ee, 1);
        session->Sim().SetVariable(0x2f2, 1);
        session->Sim().SetVariable(kRightN2, 95);
        session->Start();
        session->Step();
    }
    static void TearDownTestSuite() {
        delete session;
        session = nullptr;
    }
    static const ElementView& Element(const char* gauge, int index) { return *session->Runner().Element(gauge, index); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) session->Step();
    }
    static Session* session;
};
Session* LowerEicasThroughTheHost::session = nullptr;

// The tests share one session and run in order: the page first, then one exceedance and its hold.
TEST_F(LowerEicasThroughTheHost, ComesUpOnTheEngPageReadingTheSimulator) {
    EXPECT_TRUE(Element("EICAS2", 1).drawn) << "the frame";
    for (int index = 2; index <= 101; ++index) {
        EXPECT_EQ(Element("EICAS2", index).hidden_flag, index > 32) << "element " << index;
    }
    EXPECT_EQ(Element("EICAS2", kLowerRightN2).text, " 95");
    EXPECT_FALSE(Element("EICAS", kUpperSecondaryPage).drawn) << "the upper display on its primary page";
}

TEST_F(LowerEicasThroughTheHost, OneN2HoldLightsBothDisplaysAndRunsOutOnBoth) {
    session->Sim().SetVariable(kRightN2, 106);
    Frames(3);
    EXPECT_EQ(Element("EICAS2", kLowerRightN2Hold).picture, -1) << "exceeding: the box waits for the return";
    session->Sim().SetVariable(kRightN2, 100);
    Frames(1);
    EXPECT_TRUE(Element("EICAS2", kLowerRightN2Hold).drawn) << "held on the lower display's ENG page";
    EXPECT_EQ(Element("EICAS", kUpperRightN2Hold).picture, 0) << "the same hold on the upper display";
    EXPECT_FALSE(Element("EICAS", kUpperRightN2Hold).drawn) << "where the secondary page is not up";
    EXPECT_EQ(Element("EICAS2", kLowerLeftN2Hold).picture, -1) << "the left hold is another machine";

    // 500 ticks of the engine display, one per frame; the hold ends on the tick after.
    Frames(500);
    EXPECT_EQ(Element("EICAS2", kLowerRightN2Hold).picture, 0);
    EXPECT_EQ(Element("EICAS", kUpperRightN2Hold).picture, 0);
    Frames(1);
    EXPECT_EQ(Element("EICAS2", kLowerRightN2Hold).picture, -1);
    EXPECT_EQ(Element("EICAS", kUpperRightN2Hold).picture, -1);
}

// Every variable and expression the lower display reads, at a value that is no number, infinite or
// huge: the host finds no text written past its buffer (and the sanitizer build checks the module).
TEST(LowerEicasBadValues, EveryTextStaysWithinItsBuffer) {
    const double inf = std::numeric_limits<double>::infinity();
    const char* const expressions[] = {"(A:EXIT OPEN:0,bool)",
                                       "(A:EXIT OPEN:1,bool)",
                                       "(A:EXIT OPEN:2,bool)",
                                       "(A:EXIT OPEN:3,bool)",
                                       "(A:AILERON LEFT DEFLECTION PCT, percent)",
                                       "(A:AILERON RIGHT DEFLECTION PCT, percent)",
                                       "(A:Airspeed select indicated or true,knots)",
                                       "(A:ELEVATOR DEFLECTION PCT, percent)",
                                       "(A:RUDDER DEFLECTION PCT, percent)",
                                       "(A:Rudder Trim Pct, percent)",
                                       "(A:FUEL CROSS FEED, bool)",
                                       "(A:ENG HYDRAULIC QUANTITY:1, percent)",
                                       "(A:ENG HYDRAULIC QUANTITY:2, percent)",
                                       "(A:ENG HYDRAULIC QUANTITY:3, percent)",
                                       "(A:APU PCT RPM, percent)"};
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, -1e300}) {
        SCOPED_TRACE(testing::Message() << "value " << bad);
        Session session(SessionOptions{});
        for (uint32_t id :
             {0x284u, 0x271u, 0x27eu, 0x291u, 0x2dcu, 0x2deu, 0x2e0u, 0x231u, 0x23bu, 0x95u,  0xb8u,  0x282u, 0x295u,
              0x370u, 0x170u, 0x83u,  0xa6u,  0x236u, 0x240u, 0x3d2u, 0x16cu, 0x2f7u, 0x2f8u, 0x146u, 0x147u, 0x139u,
              0x13du, 0x13cu, 0x13eu, 0x313u, 0x37bu, 0x37cu, 0x130u, 0x12fu, 0x131u, 0x15eu, 0x182u, 0x14du}) {
            session.Sim().SetVariable(id, bad);
        }
        for (const char* expression : expressions) session.Sim().SetExpression(expression, bad);
        session.Start();
        for (int frame = 0; frame < 3; ++frame) session.Step();
        EXPECT_TRUE(session.Runner().Faults().empty());
        EXPECT_EQ(session.Runner().Element("EICAS2", 61)->text.size(), 5u) << "the rudder trim, cut to five";
    }
}

}  // namespace
}  // namespace torvik_host
