import { expect, test } from "../support/test";
import { apiOrigin } from "../support/environment";
import { signInDemo } from "./signedInDemo";

// How the ticket is titled with and without a document is the request model's table.
test("a custom design request for a document becomes a ticket", async ({ page, request }) => {
  await signInDemo(page, request);
  await page.goto("/settings/custom-design-request");
  await expect(page.getByLabel("Your email")).toHaveValue("demo@kestrane.test");
  const send = page.getByRole("button", { name: "Send request" });
  await expect(send).toBeDisabled();
  await page.getByLabel("Which document?").selectOption({ label: "Packing note" });
  await page.getByLabel("What do you need?").fill("Our logo on the right, totals in a box");
  await send.click();
  await expect(page.getByText("Thanks — your request has been sent.")).toBeVisible();
  const tickets = (await (await request.get(`${apiOrigin}/__test/helpdesk-tickets`)).json()) as Array<
    Record<string, unknown>
  >;
  expect(tickets.at(-1)).toMatchObject({
    title: "Custom design request — Packing note",
    issueType: "custom_design",
    email: "demo@kestrane.test",
    isPublic: false,
  });
});
