import { nonEmptySearchText, searchSchema, searchText } from "../format/searchSchema";

export const signInSearch = searchSchema({ signout: searchText() });

export const registerSearch = searchSchema({ handoff: nonEmptySearchText() });

/** Pages opened from a link with a one-time token. */
export const tokenSearch = searchSchema({ token: searchText() });

/** The page after registering: the address the mail went to and, in test runs, its link. */
export const registerCompleteSearch = searchSchema({ email: searchText(), verifyUrl: searchText() });
