import { beforeEach } from "vitest";
import { demoUser } from "../areas/users/seed.js";
import { useTestServer } from "./testServer.js";

export type Answer = { status: number; body: Record<string, unknown> };

/**
 * The whole service on a free loopback port for one test file: reset and signed in as the demo
 * user before each test. `call` sends JSON (or a form) and reads the JSON answer.
 */
export function signedInServer() {
  const service = useTestServer();
  let auth: Record<string, string> = {};

  beforeEach(async () => {
    const response = await fetch(`${service.base}/api/security/authentication_token`, {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
    });
    auth = { Authorization: `Bearer ${((await response.json()) as { token: string }).token}` };
  });

  async function call(
    method: string,
    path: string,
    body?: unknown,
    headers: Record<string, string> = {},
  ): Promise<Answer> {
    const isForm = body instanceof FormData || body instanceof URLSearchParams;
    const response = await fetch(`${service.base}${path}`, {
      method,
      headers: {
        ...auth,
        ...headers,
        ...(body === undefined || isForm ? {} : { "Content-Type": "application/json" }),
      },
      body: body === undefined ? undefined : isForm ? body : JSON.stringify(body),
    });
    return { status: response.status, body: (await response.json()) as Record<string, unknown> };
  }

  /** A signed-in request (a GET unless `init` says otherwise) answered as it came, for files and their headers. */
  const fetchFile = (path: string, init: RequestInit = {}) =>
    fetch(`${service.base}${path}`, {
      ...init,
      headers: { ...auth, ...(init.headers as Record<string, string>) },
    });

  return { call, fetchFile, url: (path: string) => `${service.base}${path}` };
}
