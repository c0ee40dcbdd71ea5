#include "app/CommandLine.h"
#include "shell/widgets/ImageFitter.h"
#include "shell/widgets/ImageLoader.h"
#include "shell/widgets/SafeAreaFixer.h"
#include "shell/widgets/ScrollRectAutoScroll.h"
#include "tests/app/support/AppTest.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class WidgetsTest : public AppTest {
protected:
    CanvasScaler& Canvas() { return *GetApp().canvas(); }

    ScrollRectAutoScroll& Carousel(float waitTime, float initialDelay) {
        auto& carousel = GetApp().Add<ScrollRectAutoScroll>(
            ScrollRectAutoScroll::Settings{.lerpSpeed = 10, .waitTime = waitTime, .initialDelay = initialDelay});
        QObject::connect(&carousel, &ScrollRectAutoScroll::focusedIndexChanged,
                         [this, &carousel] { visited.push_back(carousel.focusedIndex()); });
        return carousel;
    }

    std::vector<int> visited{0};
};

TEST_F(WidgetsTest, TheSafeAreaSetsTheCanvasWeightAndTheCanvasKeepsItsWidth) {
    struct Case {
        QSizeF screen;
        QMarginsF insets;
        double anchorMinY, anchorMaxY, weight, scale, canvasHeight;
    };
    const Case cases[] = {
        // The shape the canvas is made for: every weight gives the same scale.
        {{360, 640}, {}, 0, 1, 1, 0.5, 1280},
        {{360, 640}, {0, 24, 0, 8}, 0.0125, 0.9625, 0.734, 0.5, 1280},
        // A taller screen matches its width, and shows more height.
        {{450, 900}, {0, 45, 0, 0}, 0, 0.95, 0.734, 0.625, 1440},
        // A wider one matches its height while nothing is cut out; a notch moves it towards its width.
        {{900, 900}, {}, 0, 1, 1, 0.703125, 1280},
        {{900, 900}, {0, 45, 0, 0}, 0, 0.95, 0.734, 0.819408, 1098.355},
        // Cut-outs larger than the screen leave an empty safe area, and the weight is taken into [0, 1].
        {{900, 900}, {0, 600, 0, 600}, 1.0 / 3, 1.0 / 3, 1 - 5.32, 1.25, 720},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << " top " << c.insets.top());
        device.safeAreaInsets = c.insets;
        Canvas().SetScreenSize(c.screen.width(), c.screen.height());
        Advance(kFrame);
        const SafeAreaFixer& safeArea = *GetApp().safeArea();
        EXPECT_NEAR(safeArea.anchorMinY(), c.anchorMinY, 1e-9);
        EXPECT_NEAR(safeArea.anchorMaxY(), c.anchorMaxY, 1e-9);
        EXPECT_NEAR(SafeAreaFixer::MatchWeight(c.anchorMinY, c.anchorMaxY), c.weight, 1e-9);
        EXPECT_NEAR(Canvas().scale(), c.scale, 1e-5);
        EXPECT_GE(Canvas().canvasWidth(), CanvasScaler::kReferenceWidth - 1e-9);
        EXPECT_NEAR(Canvas().canvasHeight(), c.canvasHeight, 0.01);
    }
}

TEST_F(WidgetsTest, ACarouselToursItsItemsBackAndForthOnceItHasTwo) {
    Launch();
    ScrollRectAutoScroll& carousel = Carousel(1, 0.5);
    carousel.SetRow(1, 720, 300);
    Advance(3);
    EXPECT_TRUE(carousel.locked());

    // It starts at the far end of the row and sweeps back to the first item.
    carousel.SetRow(4, 720, 300);
    Advance(kFrame);
    EXPECT_FALSE(carousel.locked());
    EXPECT_EQ(carousel.position(), 1);
    Advance(0.9);
    EXPECT_NEAR(carousel.position(), 0, 0.01);
    EXPECT_EQ(visited, std::vector{0});

    Advance(7.2);
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 3, 2, 1, 0, 1}));
    EXPECT_NEAR(carousel.position(), 1.0 / 3, 0.01);

    // Hidden, it rests; shown again, it first waits its delay once more, and then goes on with its time on the item.
    carousel.SetActive(false);
    Advance(3);
    carousel.SetActive(true);
    Advance(0.45);
    EXPECT_EQ(visited.size(), 8u);
    Advance(0.6);
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 3, 2, 1, 0, 1, 2}));
}

TEST_F(WidgetsTest, ADraggedCarouselGoesOnFromWhereItWasLeftOnceTheRowHasRested) {
    Launch();
    ScrollRectAutoScroll& carousel = Carousel(2, 0);
    carousel.SetRow(4, 720, 300);
    Advance(kFrame);

    carousel.BeginDrag();
    carousel.Moved(0.7, true);
    Advance(3);
    // It steps on while held, but does not move the row.
    EXPECT_EQ(carousel.focusedIndex(), 1);
    EXPECT_EQ(carousel.position(), 0.7);

    // Flung, it waits until the row has stopped, and then some more.
    carousel.EndDrag();
    Advance(1.5);
    EXPECT_TRUE(carousel.locked());
    carousel.Moved(0.68, false);
    Advance(1.2);
    EXPECT_TRUE(carousel.locked());
    // A second release starts the wait anew.
    carousel.EndDrag();
    Advance(1);
    EXPECT_TRUE(carousel.locked());
    Advance(1.3);
    EXPECT_FALSE(carousel.locked());
    EXPECT_EQ(carousel.focusedIndex(), 2);

    // Its time on that item starts again with the release.
    Advance(1.5);
    EXPECT_EQ(carousel.focusedIndex(), 2);
    Advance(0.5);
    EXPECT_EQ(carousel.focusedIndex(), 3);
    EXPECT_EQ(visited, (std::vector{0, 1, 2, 3, 2, 3}));
}

TEST_F(WidgetsTest, ACarouselPadsItsRowSoThatTheEndItemsCanBeCentred) {
    Launch();
    ScrollRectAutoScroll& carousel = Carousel(1, 0);
    for (const auto& [viewport, item, padding] :
         {std::tuple{720., 300., 210.}, {721., 300., 210.}, {723., 300., 212.}}) {
        carousel.SetRow(3, viewport, item);
        Advance(kFrame);
        EXPECT_EQ(carousel.padding(), padding) << viewport;
    }
}

TEST(ImageFitterTest, APictureTakesTheWidthOrHeightItsProportionsAskForWithinItsParent) {
    using Shape = ImageFitter::Shape;
    const Shape inset{{0, 0}, {1, 1}, {-20, -40}};
    struct Case {
        qreal aspect;
        QSizeF parent;
        Shape fitted;
        QRectF placed;
    };
    const Case cases[] = {
        // Wide: it keeps its width and takes its height, centred up and down.
        {2, {300, 300}, {{0, 0.5}, {1, 0.5}, {-20, 140}}, {10, 80, 280, 140}},
        {0.5, {300, 300}, {{0.5, 0}, {0.5, 1}, {130, -40}}, {85, 20, 130, 260}},
        // No wider or higher than its parent allows.
        {1, {100, 300}, {{0.5, 0}, {0.5, 1}, {80, -40}}, {10, 20, 80, 260}},
        {4, {300, 40}, {{0, 0.5}, {1, 0.5}, {-20, 0}}, {10, 20, 280, 0}},
        // Without a picture it stays as it was.
        {0, {300, 300}, inset, {10, 20, 280, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        const Shape fitted = ImageFitter::Fit(c.aspect, c.parent, inset);
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_EQ(ImageFitter::Place(fitted, c.parent), c.placed);
    }
}

TEST(ImageLoaderTest, OnlyTheSizableHostsGetAThumbnailSize) {
    EXPECT_EQ(ImageLoader::WithThumbnailSize("{sk}/abc", 64), "{sk}/abc/64x64");
    EXPECT_EQ(ImageLoader::WithThumbnailSize("{av}/abc", 0), "{av}/abc/0x0");
    EXPECT_EQ(ImageLoader::WithThumbnailSize("{sk}/abc", -1), "{sk}/abc");
    EXPECT_EQ(ImageLoader::WithThumbnailSize("https://example.com/a.png", 64), "https://example.com/a.png");
}

TEST(CommandLineTest, InsetsAreTwoCountsOfPixels) {
    const QTemporaryDir data;
    const auto parse = [&](const QString& insets) {
        return CommandLine::Parse({"app", "--data", data.path(), "--insets", insets}, AppVariant::CSGO).safeAreaInsets;
    };
    EXPECT_EQ(parse("40,20.5"), QMarginsF(0, 40, 0, 20.5));
    EXPECT_EQ(CommandLine::Parse({"app", "--data", data.path()}, AppVariant::CSGO).safeAreaInsets, QMarginsF());
    for (const char* wrong : {"40", "40,", "-1,0", "a,b", "1,2,3", "nan,0"})
        EXPECT_EXIT(parse(wrong), testing::ExitedWithCode(2), "--insets takes") << wrong;
}

}  // namespace
