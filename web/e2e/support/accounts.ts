import type { APIRequestContext, Page } from "@playwright/test";
import { apiOrigin } from "./environment";

export type SentMail = { to: string; kind: string; link?: string; code?: string };

/** A registered account made through the service's test control. */
export async function createAccount(
  request: APIRequestContext,
  account: { email: string; password: string; confirmed?: boolean; companies?: string[] },
): Promise<{ email: string; companyIds: number[] }> {
  const response = await request.post(`${apiOrigin}/__test/accounts`, { data: account });
  if (!response.ok()) throw new Error(`creating the account answered ${response.status()}`);
  return response.json();
}

/** The mail the service would have sent, newest last. */
export async function sentMail(request: APIRequestContext): Promise<SentMail[]> {
  return (await request.get(`${apiOrigin}/__test/mail`)).json();
}

/** Fills the sign-in form and submits it. */
export async function signInWithForm(
  page: Page,
  email: string,
  password: string,
  remember = true,
): Promise<void> {
  await page.getByLabel("Email").fill(email);
  await page.getByLabel("Password", { exact: true }).fill(password);
  const rememberMe = page.getByLabel("Remember me");
  if ((await rememberMe.isChecked()) !== remember) await rememberMe.click();
  await page.getByRole("button", { name: "Sign in" }).click();
}

/** Makes the page believe it runs in the desktop app: opened addresses and window calls are recorded. */
export async function pretendDesktopShell(page: Page): Promise<void> {
  await page.addInitScript(() => {
    // Kept in the window's session storage, so that calls made just before a page load stay readable.
    const calls: Array<[string, unknown]> = JSON.parse(sessionStorage.getItem("__shellCalls") ?? "[]");
    const handlers: Array<(event: { event: string; id: number; payload: unknown }) => void> = [];
    Object.assign(window, {
      __shellCalls: calls,
      __deepLink: (link: string) =>
        handlers.forEach((handler) => handler({ event: "deep-link://new-url", id: 1, payload: [link] })),
      __KESTRANE_SHELL__: true,
      __KESTRANE_INTERNALS__: {
        invoke: (name: string, args?: unknown) => {
          calls.push([name, args]);
          sessionStorage.setItem("__shellCalls", JSON.stringify(calls));
          return Promise.resolve(null);
        },
        listen: (
          event: string,
          handler: (event: { event: string; id: number; payload: unknown }) => void,
        ) => {
          if (event === "deep-link://new-url") handlers.push(handler);
          return Promise.resolve(() => Promise.resolve());
        },
        unlisten: () => Promise.resolve(),
        emit: () => Promise.resolve(),
        emitTo: () => Promise.resolve(),
        windowLabel: "main",
      },
    });
  });
}
