#include "menus/ad_click.h"
