/*
 * Defines the virtual destructor through which implementations can be deleted as UserMessages.
 */
#include "core/UserMessages.h"

UserMessages::~UserMessages() = default;
