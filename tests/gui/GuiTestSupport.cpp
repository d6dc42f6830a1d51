/*
 * Helpers for widget tests: a delegate that records every callback in order, synthetic mouse
 * events sent straight to a component's handlers, and image probes for pixel checks. MouseGesture
 * keeps the press point and the last point, so every drag and the release report the original
 * mouse-down position. The press and each drag carry the left-button flag; the release does not.
 * The pixel helpers compare each ARGB channel within a tolerance against images that
 * renderComponent paints into a transparent canvas.
 */
#include "gui/GuiTestSupport.h"

#include <iomanip>

void PrintTo(const DelegateCall& call, std::ostream* out)
{
    // Indexed in the enum's order; only changes print a value.
    static const char* const names[] = {"began", "changed", "ended", "hoverEntered", "hoverExited"};
    *out << names[static_cast<int>(call.kind)] << "(" << call.index;

    // Nine significant digits are enough to tell any two floats apart in a failure message.
    if (call.kind == DelegateCall::Kind::changed)
        *out << ", " << std::setprecision(9) << call.value;

    *out << ")";
}

void RecordingDelegate::record(BHParameterComponent* component, DelegateCall call)
{
    // calls and senders grow together, so entry i of each describes the same callback.
    calls.push_back(call);
    senders.push_back(component);
}

void RecordingDelegate::parameterValueChanged(BHParameterComponent* component, int index, float value)
{
    record(component, changed(index, value));
}

void RecordingDelegate::hoverEntered(BHParameterComponent* component, int index)
{
    // The :: prefix reaches the free function rather than this member of the same name.
    record(component, ::hoverEntered(index));
}

void RecordingDelegate::hoverExited(BHParameterComponent* component, int index)
{
    record(component, ::hoverExited(index));
}

void RecordingDelegate::gestureBegan(BHParameterComponent* component, int index)
{
    record(component, began(index));
}

void RecordingDelegate::gestureEnded(BHParameterComponent* component, int index)
{
    record(component, ended(index));
}

float RecordingDelegate::getParameterDefault(int index)
{
    const auto found = defaults.find(index);
    // A default that was never set reads as 0.
    return found != defaults.end() ? found->second : 0.0f;
}

float RecordingDelegate::getParameterNormalised(int index)
{
    // Every query is logged, including indexes with no stored value, which read as 0.
    normalisedQueries.push_back(index);
    const auto found = normalised.find(index);
    return found != normalised.end() ? found->second : 0.0f;
}

juce::MouseEvent mouseEventAt(juce::Component& component, juce::Point<float> position,
                              juce::Point<float> mouseDown, juce::ModifierKeys modifiers, int clicks)
{
    const auto now = juce::Time::getCurrentTime();
    // Event time and mouse-down time are both now; the event counts as dragged only when it lies
    // away from the down point, so a drag back to the press point does not count.
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position, modifiers,
                            juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation,
                            juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                            juce::MouseInputSource::defaultTiltY, &component, &component, now, mouseDown, now,
                            clicks, position != mouseDown);
}

MouseGesture::MouseGesture(juce::Component& target, juce::Point<float> down, juce::ModifierKeys modifiers)
    : component(target)
    , downPosition(down)
    , lastPosition(down)
    , mods(modifiers)
{
}

MouseGesture& MouseGesture::press()
{
    // The left button is held during the press.
    component.mouseDown(mouseEventAt(component, downPosition, downPosition,
                                     mods.withFlags(juce::ModifierKeys::leftButtonModifier)));
    return *this;
}

MouseGesture& MouseGesture::dragTo(juce::Point<float> position)
{
    lastPosition = position;
    component.mouseDrag(mouseEventAt(component, position, downPosition,
                                     mods.withFlags(juce::ModifierKeys::leftButtonModifier)));
    return *this;
}

MouseGesture& MouseGesture::releaseAt(juce::Point<float> position)
{
    lastPosition = position;
    // No button flag, as in a real mouse-up.
    component.mouseUp(mouseEventAt(component, position, downPosition, mods));
    return *this;
}

MouseGesture& MouseGesture::release()
{
    // Releases where the last drag ended, or at the press point if there was no drag.
    return releaseAt(lastPosition);
}

void clickAt(juce::Component& component, juce::Point<float> position)
{
    // There is no drag in between, so the release is not marked as dragged.
    MouseGesture(component, position).press().release();
}

void doubleClickAt(juce::Component& component, juce::Point<float> position)
{
    // Sends only the double-click event, with a click count of 2 and no presses before it.
    component.mouseDoubleClick(mouseEventAt(component, position, position, {}, 2));
}

void wheel(juce::Component& component, float deltaY, juce::ModifierKeys modifiers)
{
    juce::MouseWheelDetails details{};
    details.deltaY = deltaY;
    // The centre in local coordinates: a 61×30 component gives (30.5, 15).
    const juce::Point<float> centre(static_cast<float>(component.getWidth()) / 2,
                                    static_cast<float>(component.getHeight()) / 2);
    component.mouseWheelMove(mouseEventAt(component, centre, centre, modifiers, 0), details);
}

juce::Image renderComponent(juce::Component& component)
{
    // jmax turns a zero-sized component into a 1×1 image; the true argument starts the image fully
    // transparent.
    juce::Image image(juce::Image::ARGB, juce::jmax(1, component.getWidth()),
                      juce::jmax(1, component.getHeight()), true);
    juce::Graphics g(image);
    // false means the component's own alpha is applied while it paints.
    component.paintEntireComponent(g, false);
    return image;
}

juce::Image solidImage(int width, int height, juce::Colour colour)
{
    juce::Image image(juce::Image::ARGB, width, height, true);
    image.clear(image.getBounds(), colour);
    return image;
}

juce::Colour pixelAt(const juce::Image& image, int x, int y)
{
    return image.getPixelAt(x, y);
}

bool coloursMatch(juce::Colour actual, juce::Colour expected, int tolerance)
{
    // Each channel may differ by up to the tolerance: with 3, 200 matches 203 but not 204.
    const auto near = [tolerance](juce::uint8 a, juce::uint8 b)
    { return std::abs(int(a) - int(b)) <= tolerance; };
    return near(actual.getAlpha(), expected.getAlpha()) && near(actual.getRed(), expected.getRed()) &&
           near(actual.getGreen(), expected.getGreen()) && near(actual.getBlue(), expected.getBlue());
}

juce::Rectangle<int> boundsOfColour(const juce::Image& image, juce::Colour colour, int tolerance)
{
    // Stays an empty rectangle at the origin if no pixel matches.
    juce::Rectangle<int> found;
    bool any = false;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (!coloursMatch(image.getPixelAt(x, y), colour, tolerance))
                continue;

            const juce::Rectangle<int> pixel(x, y, 1, 1);
            // The first match starts the box; each later match widens it.
            found = any ? found.getUnion(pixel) : pixel;
            any = true;
        }
    }

    return found;
}

int countColour(const juce::Image& image, juce::Colour colour, int tolerance)
{
    int count = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (coloursMatch(image.getPixelAt(x, y), colour, tolerance))
                ++count;

    return count;
}

juce::Colour strongestPixelNear(const juce::Image& image, int x, int y, int radius)
{
    // Starts transparent, so a pixel needs alpha above 0 to win; on a tie the first pixel in row
    // order is kept, and points outside the image are skipped.
    juce::Colour strongest;

    for (int py = y - radius; py <= y + radius; ++py)
        for (int px = x - radius; px <= x + radius; ++px)
            if (image.getBounds().contains(px, py) &&
                image.getPixelAt(px, py).getAlpha() > strongest.getAlpha())
                strongest = image.getPixelAt(px, py);

    return strongest;
}

juce::Font captionFontForTests()
{
    // The file is read once and the bytes are kept for the life of the process, as is the typeface
    // made from them.
    static const juce::MemoryBlock bytes = []
    {
        juce::MemoryBlock block;
        juce::File(ORVO_TEST_CAPTION_FONT).loadFileAsData(block);
        return block;
    }();

    static const auto typeface = juce::Typeface::createSystemTypefaceFor(bytes.getData(), bytes.getSize());
    return juce::Font(typeface);
}

std::vector<unsigned char> pngBytes(const juce::Image& image)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    const auto* data = static_cast<const unsigned char*>(stream.getData());
    // Copies the stream's bytes into a vector that outlives the stream.
    return {data, data + stream.getDataSize()};
}

::testing::AssertionResult colourIs(const juce::Image& image, int x, int y, juce::Colour expected,
                                    int tolerance)
{
    const auto actual = image.getPixelAt(x, y);

    // An AssertionResult lets EXPECT_TRUE print the pixel's actual and expected colours when it
    // fails.
    if (coloursMatch(actual, expected, tolerance))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << actual.toDisplayString(true) << ", expected "
           << expected.toDisplayString(true);
}
