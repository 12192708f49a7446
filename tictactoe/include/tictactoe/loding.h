// The fixed console screens: loading counter, information page, winner banner, farewell.
#pragma once

void loding();
void info();
void winPlayer();
void mySelf();
