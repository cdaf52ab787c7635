import { expect, test } from "./support/test";
import { apiOrigin } from "./support/environment";
import {
  callsTo,
  forceAnswer,
  loadHarness,
  signInThroughService,
  storeSession,
} from "./support/clientHarness";
import { resetService } from "./support/service";

test.beforeEach(async ({ page, request }) => {
  await resetService(request);
  const tokens = await signInThroughService(request);
  await page.goto("/");
  // The sign-in page has settled, so the session stored next is the harness's alone.
  await page.getByRole("heading", { name: "Sign in" }).waitFor();
  await loadHarness(page);
  await storeSession(page, tokens, true);
});

test("a 401 refreshes the token once and repeats the request once", async ({ page, request }) => {
  const before = await page.evaluate(() => localStorage.getItem("qv_jwt"));
  await forceAnswer(request, { path: "/api/v1/me", status: 401, body: { message: "Expired token." } });
  const result = await page.evaluate(() => window.kestraneHarness.request("/api/v1/me"));
  expect(result).toMatchObject({ status: 200 });
  expect(await callsTo(request, "/api/token/refresh")).toHaveLength(1);
  const asked = await callsTo(request, "/api/v1/me");
  expect(asked.map((entry) => entry.headers.authorization)).toEqual([
    `Bearer ${before}`,
    `Bearer ${await page.evaluate(() => localStorage.getItem("qv_jwt"))}`,
  ]);
  expect(asked[1]?.headers.authorization).not.toBe(asked[0]?.headers.authorization);
});

test("three concurrent 401 answers share one refresh, also one that comes after the refresh", async ({
  page,
  request,
}) => {
  // The service refuses the session's token, as it does an expired one; a repeat with the renewed
  // token is answered by the service itself, whatever order the requests reach it in.
  const expired = await page.evaluate(() => localStorage.getItem("qv_jwt"));
  await forceAnswer(request, {
    path: "/api/v1/me",
    status: 401,
    body: { message: "Expired token." },
    bearer: expired ?? "",
    times: 3,
  });
  // One of the three reaches the service only once another has been repeated after the refresh.
  let refreshAnswered = false;
  const repeatAnswered = new Promise<void>((answered) =>
    page.on("response", (response) => {
      if (response.url().endsWith("/api/token/refresh")) refreshAnswered = true;
      else if (refreshAnswered && response.url().endsWith("/api/v1/me")) answered();
    }),
  );
  let held = false;
  await page.route("**/api/v1/me", async (route) => {
    if (!held) {
      held = true;
      await repeatAnswered;
    }
    await route.fallback();
  });
  const results = await page.evaluate(() =>
    Promise.all([1, 2, 3].map(() => window.kestraneHarness.request("/api/v1/me"))),
  );
  expect(results.map((result) => ("status" in result ? result.status : result.error))).toEqual([
    200, 200, 200,
  ]);
  expect(await callsTo(request, "/api/token/refresh")).toHaveLength(1);
  const asked = (await callsTo(request, "/api/v1/me")).map((entry) => entry.headers.authorization);
  expect(asked).toHaveLength(6);
  expect(asked.filter((sent) => sent === `Bearer ${expired}`)).toHaveLength(3);
});

test("requests carry the client build, and the gate follows the service's build headers and 426", async ({
  page,
  request,
}) => {
  expect(await page.evaluate(() => window.kestraneHarness.clientBuild())).toEqual({
    status: "ok",
    minimum: "",
  });
  await request.post(`${apiOrigin}/__test/client-build`, {
    data: { minimum: "20270101T0000Z.0a0b0c0d0", upgrade: "1" },
  });
  await page.evaluate(() => window.kestraneHarness.request("/api/v1/me"));
  expect(await page.evaluate(() => window.kestraneHarness.clientBuild())).toEqual({
    status: "advise",
    minimum: "20270101T0000Z.0a0b0c0d0",
  });
  const [asked] = await callsTo(request, "/api/v1/me");
  expect(asked?.headers["x-client-build"]).toBe("20261112T1650Z.016f59e17");

  await forceAnswer(request, {
    path: "/api/v1/me/settings",
    status: 426,
    body: { message: "Update the app." },
  });
  const blocked = await page.evaluate(() => window.kestraneHarness.request("/api/v1/me/settings"));
  expect(blocked).toMatchObject({ status: 426 });
  expect(await page.evaluate(() => window.kestraneHarness.clientBuild())).toMatchObject({ status: "block" });
});
