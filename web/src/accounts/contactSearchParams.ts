import { searchSchema, searchTextOr } from "../foundation/format/searchSchema";

/** A new contact's account, when it is created from one. */
export const contactCreateSearch = searchSchema({
  accountId: searchTextOr(""),
  accountName: searchTextOr(""),
});
