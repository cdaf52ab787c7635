import { searchChoice, searchFlag, searchSchema, searchText } from "../foundation/format/searchSchema";

/** `/product/create`: a hand-typed number to start with, and the product to copy. */
export const productCreateSearch = searchSchema({ manualNumber: searchFlag(), from: searchText() });

/** `/product/edit/$id`: the kinds of staged items a create could not save. */
export const productEditSearch = searchSchema({ stagedFailed: searchText() });

export const productViewTabs = ["dashboard", "stock", "documents"] as const;

/** `/product/view/$id`: the open tab; any other value is dropped. */
export const productViewSearch = searchSchema({ tab: searchChoice(productViewTabs) });
