import type { APIRequestContext } from "@playwright/test";
import { apiOrigin } from "./environment";

export type LoggedRequest = {
  method: string;
  path: string;
  query: string;
  headers: Record<string, string>;
  time: string;
};

/** Brings the local service back to its seed and empties its request log. */
export async function resetService(request: APIRequestContext): Promise<void> {
  const response = await request.post(`${apiOrigin}/__test/reset`);
  if (!response.ok()) throw new Error(`reset answered ${response.status()}`);
}

export async function serviceRequests(request: APIRequestContext): Promise<LoggedRequest[]> {
  return (await request.get(`${apiOrigin}/__test/requests`)).json();
}
