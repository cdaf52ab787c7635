import { screen } from "@testing-library/react";
import { http, HttpResponse } from "msw";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderInApp } from "../../test/renderInApp";

const server = startMswServer();

vi.mock("../api/pageNavigation", () => ({ loadPage: vi.fn() }));

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  window.localStorage.clear();
  window.sessionStorage.clear();
});

/**
 * Pages that spend a one-time token from an e-mailed link. The service takes each token once
 * and refuses it after; a page drawn again from scratch while the first answer is on its way
 * must show that answer, not the refusal of a second request.
 */
const cases: {
  name: string;
  path: string;
  request: string;
  answer: () => Response;
  page: () => Promise<ReactElement>;
  shown: string;
  signedIn?: boolean;
}[] = [
  {
    name: "sender confirmation",
    path: "/auth/confirm-sender",
    request: "/api/v1/email-senders/confirm",
    answer: () => new HttpResponse("", { status: 200 }),
    page: async () => {
      const { ConfirmSenderPage } = await import("./ConfirmSenderPage");
      return <ConfirmSenderPage />;
    },
    shown: "Sender address confirmed",
  },
  {
    name: "registration verification",
    path: "/auth/verify",
    request: "/api/v1/register/verify",
    answer: () => HttpResponse.json({}),
    page: async () => {
      const { VerifyEmailPage } = await import("./VerifyEmailPage");
      return <VerifyEmailPage />;
    },
    shown: "Email verified",
  },
  {
    name: "invitation",
    path: "/auth/accept-invite",
    request: "/api/v1/company-access/invitations/accept",
    answer: () => HttpResponse.json({ companyId: null }),
    page: async () => {
      const { AcceptInvitePage } = await import("./AcceptInvitePage");
      return <AcceptInvitePage />;
    },
    shown: "Invitation accepted",
    signedIn: true,
  },
];

describe.each(cases)("the $name link", ({ path, request, answer, page, shown, signedIn }) => {
  it("asks once when the page is drawn again before the answer, and shows the answer", async () => {
    if (signedIn) {
      const { storeToken } = await import("../session/storeToken");
      storeToken("a-session", false);
    }
    let asked = 0;
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    server.use(
      http.post(`${testApiOrigin}${request}`, async () => {
        asked += 1;
        if (asked > 1) return HttpResponse.json({ message: "The link was used already." }, { status: 400 });
        await held;
        return answer();
      }),
    );
    const at = { path, at: `${path}?token=once-only` };
    const first = await renderInApp(await page(), at);
    await vi.waitFor(() => expect(asked).toBe(1));
    first.unmount();
    await renderInApp(await page(), at);
    release();
    expect(await screen.findByRole("heading", { name: shown })).toBeVisible();
    expect(asked).toBe(1);
  });
});
