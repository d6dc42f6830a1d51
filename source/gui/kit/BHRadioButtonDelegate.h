#pragma once

/** Owner of a group of radio buttons. */
class BHRadioButtonDelegate
{
public:
    virtual ~BHRadioButtonDelegate();

    virtual void radioButtonClicked() = 0;
    virtual void reservedHookA();
    virtual void reservedHookB();
};
