#include "gui/kit/BHTooltip.h"

#include "gui/kit/BHTooltipParent.h"

BHTooltip::BHTooltip()
{
    setInterceptsMouseClicks(false, false);
    setAlpha(0.0f);
}

BHTooltip::~BHTooltip() = default;

void BHTooltip::paint(juce::Graphics& g)
{
    paintBox(g);
    paintText(g);
}

void BHTooltip::timerCallback()
{
    if (fadingIn)
    {
        alpha = juce::jmin(alpha + fadeStep, 1.5f);
    }
    else
    {
        // Faded out already (the gesture ended before the first tick): wait for the next showAt.
        if (alpha == 0.0f)
            return;

        alpha = juce::jmax(alpha - fadeStep, 0.0f);
    }

    setAlpha(juce::jmin(alpha, 1.0f));

    if (alpha == 0.0f)
        stopTimer();
}

void BHTooltip::paintBox(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    const auto b = borderWidth;
    const auto r = cornerRadius;

    if (r > 0.0f)
    {
        // The border is what stays visible of the outer shape around the inner one.
        g.setColour(borderColour);
        g.fillRoundedRectangle(0.0f, 0.0f, w, h, b * 0.5f + r);
        g.setColour(fillColour);
        g.fillRoundedRectangle(b, b, juce::jmax(w - 2 * b, 0.0f), juce::jmax(h - 2 * b, 0.0f), r);
    }
    else
    {
        g.fillAll(fillColour);
        g.setColour(borderColour);
        g.drawRect(juce::Rectangle<float>(0.0f, 0.0f, w, h), 1.0f);
    }
}

void BHTooltip::paintText(juce::Graphics& g)
{
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(text, getLocalBounds().toFloat(), juce::Justification(justification), true);
}

void BHTooltip::showAt(juce::Component* target, int width, int height, int placement, float gap,
                       juce::Point<float> offset, int justificationFlags)
{
    justification = justificationFlags;
    fadingIn = true;
    text = "";

    if (target != nullptr)
    {
        if (auto* parent = getParentComponent())
            parent->removeChildComponent(this);

        // The host is the nearest BHTooltipParent above the target, else the child of the
        // target's top-level component. The sum holds the target's position in the host: the
        // host's own position is not part of it, so a host away from the window's origin still
        // gets the tooltip beside the target. A target directly inside the top-level component
        // uses that component: inside the target itself the tooltip would be clipped away.
        auto* topLevel = target->getTopLevelComponent();
        juce::Component* hostComponent = nullptr;
        juce::Point<int> sum;

        for (auto* n = target;;)
        {
            auto* p = n->getParentComponent();

            if (p != nullptr &&
                (dynamic_cast<BHTooltipParent*>(p) != nullptr || (p == topLevel && n == target)))
            {
                sum += n->getPosition();
                hostComponent = p;
                break;
            }

            if (p == nullptr || p == topLevel)
            {
                hostComponent = n;
                break;
            }

            sum += n->getPosition();
            n = p;
        }

        hostComponent->addAndMakeVisible(this);

        const auto cx = static_cast<float>(sum.x + target->getWidth() / 2.0 + offset.x);
        const auto cy = static_cast<float>(sum.y + target->getHeight() / 2.0 + offset.y);
        const auto hw = target->getWidth() / 2.0;
        const auto hh = target->getHeight() / 2.0;
        const auto W = static_cast<double>(width);
        const auto H = static_cast<double>(height);

        // Positions on the far side of the gap, summed in single precision as the gap is.
        const auto leftOfTarget = static_cast<double>(cx - static_cast<float>(hw) - gap) - W;
        const auto rightOfTarget = static_cast<double>(cx + static_cast<float>(hw) + gap);
        const auto aboveTarget = static_cast<double>(cy - static_cast<float>(hh) - gap) - H;
        const auto belowTarget = static_cast<double>(cy + static_cast<float>(hh) + gap);
        const auto centredX = static_cast<double>(cx) - W / 2;
        const auto centredY = static_cast<double>(cy) - H / 2;

        double x = centredX;
        double y = centredY;

        switch (placement)
        {
            case 0:
                x = centredX;
                y = aboveTarget;
                break;
            case 1:
                x = rightOfTarget;
                y = centredY;
                break;
            case 2:
                x = centredX;
                y = belowTarget;
                break;
            case 3:
                x = leftOfTarget;
                y = centredY;
                break;
            case 4:
                x = leftOfTarget;
                y = aboveTarget;
                break;
            case 5:
                x = rightOfTarget;
                y = aboveTarget;
                break;
            case 6:
                x = leftOfTarget;
                y = belowTarget;
                break;
            case 7:
                x = rightOfTarget;
                y = belowTarget;
                break;
            default:
                break;
        }

        setBounds(static_cast<int>(x), static_cast<int>(y), width, height);
    }

    startTimer(16);
}

void BHTooltip::setText(const juce::String& newText)
{
    text = newText;
    repaint();
}
