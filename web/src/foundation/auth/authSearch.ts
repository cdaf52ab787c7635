import { z } from "zod";
import { nonEmptySearchText, searchText } from "../format/searchValues";

export const signInSearch = z.object({ signout: searchText() });

export const registerSearch = z.object({ handoff: nonEmptySearchText() });

/** Pages opened from a link with a one-time token. */
export const tokenSearch = z.object({ token: searchText() });

/** The page after registering: the address the mail went to and, in test runs, its link. */
export const registerCompleteSearch = z.object({ email: searchText(), verifyUrl: searchText() });
