import { expect, test } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signInDemo } from "./signedInDemo";

test("My permissions lists each resource with a check where granted and a dash elsewhere", async ({
  page,
  request,
}) => {
  await signInDemo(page, request);
  await page.goto("/settings/user-permissions");
  const table = page.getByRole("table");
  await expect(table.getByRole("columnheader")).toHaveText(["Resource", "ACTIVE", "CREATE", "EDIT", "VIEW"]);
  const documentRow = table.getByRole("row", { name: /^DOCUMENT/ });
  await expect(documentRow.getByRole("img", { name: "DOCUMENT VIEW" })).toBeVisible();
  await expect(documentRow.getByRole("cell")).toHaveText(["DOCUMENT", "—", "—", "", ""]);
});

test("My permissions shows the service's error when the request fails", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.route(`${apiOrigin}/api/v1/user-permissions`, (route) =>
    route.fulfill({ status: 500, json: { message: "Permissions are unavailable." } }),
  );
  await page.goto("/settings/user-permissions");
  // A server error is asked once more before the page gives up, so the alert
  // comes after two answers and the page's first load.
  await expect(page.getByRole("alert").filter({ hasText: "Permissions are unavailable." })).toBeVisible({
    timeout: 30_000,
  });
});
