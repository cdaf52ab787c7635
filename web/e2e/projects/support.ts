import type { APIRequestContext } from "@playwright/test";
import { apiOrigin } from "../support/environment";

export { signedInFresh } from "../support/signedInPage";

/** A call to the service beside the page, as another user of the company would make it. */
export async function callService(
  request: APIRequestContext,
  token: string,
  method: "POST" | "PUT",
  path: string,
  data: unknown,
) {
  return request.fetch(`${apiOrigin}${path}`, {
    method,
    data,
    headers: { Authorization: `Bearer ${token}`, "X-Company-Id": "1" },
  });
}
