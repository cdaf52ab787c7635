import type { ServerResponse } from "node:http";
import { requireUser } from "../../session/authenticate.js";
import { sendError } from "../../http/respond.js";
import type { Handler, RequestContext } from "../../http/types.js";
import { bookOf, type StoreBook } from "./store.js";
import type { StoredStore } from "./seed.js";

/** A handler that answers only a signed-in user. */
export const signedIn =
  (handler: Handler): Handler =>
  async (context: RequestContext) => {
    if (requireUser(context) !== null) await handler(context);
  };

/** The store named by the path's `name` parameter, or null after answering 404. */
export function storeOf(
  context: RequestContext,
  response: ServerResponse,
  name = "id",
): { book: StoreBook; store: StoredStore } | null {
  const book = bookOf(context.request);
  const text = context.params[name] ?? "";
  const store = /^\d+$/.test(text) ? book.stores.find((entry) => entry.id === Number(text)) : undefined;
  if (!store) {
    sendError(response, 404, "Store not found.");
    return null;
  }
  return { book, store };
}
