// The lower EICAS through the real module loaded by the reference host: the page it comes up on,
// the ENG page's readouts from the simulator, and its N2 exceedance holds, which are the upper
// EICAS's own: the same hold lit on both displays in the same frames, running out together, and
// held on the lower display while the upper one shows its primary page.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/session.h"

namespace torvik_host {
namespace {

// Elements by their 1-based position in tree order: the chain index plus one.
constexpr int kLowerRightN2Hold = 6;    // EICAS2 chain index 5
constexpr int kLowerLeftN2Hold = 10;    // EICAS2 chain index 9
constexpr int kLowerRightN2 = 12;       // EICAS2 chain index 11
constexpr int kUpperRightN2Hold = 64;   // EICAS chain index 63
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

}  // namespace
}  // namespace torvik_host
