import { queryOptions } from "@tanstack/react-query";
import { readApiError } from "../api/apiError";
import { apiFetch } from "../api/apiFetch";

export type Profile = {
  firstName: string;
  middleName: string;
  lastName: string;
  jobTitle: string;
  email: string;
  phoneOffice: string;
  phoneMobile: string;
};

export type PreferenceValues = Record<string, unknown>;

export type PreferenceOptions = {
  languages?: Record<string, string>;
  dateFormats?: Record<string, string>;
  documentFilters?: Record<string, string>;
  sortAccount?: Record<string, string>;
  sortDocument?: Record<string, string>;
  sortProduct?: Record<string, string>;
  timesheetViews?: Record<string, string>;
  timeFormats?: Record<string, string>;
  timeDisplays?: Record<string, string>;
  startPages?: Record<string, string>;
  rowsPerTable?: number[];
  timeZones?: string[];
};

export type SettingsAnswer = { values: PreferenceValues; options: PreferenceOptions };

export type CodeInfo = { hasPendingToken: boolean; tokenEndAt?: string | null };
export type UsernameInfo = CodeInfo & { currentUsername?: string; mailboxEmail?: string };

export type Notification = {
  id: number | string;
  isRead: boolean;
  notificationType: string;
  module: string;
  createdOn: string;
  notification: string;
  notificationText?: string | null;
  downloadPath?: string | null;
};

export type NotificationsAnswer = { notifications: Notification[]; unreadCount: number };

/** A signed-in GET that turns a failure into the service's error. */
async function getJson<T>(path: string): Promise<T> {
  const response = await apiFetch(path);
  if (!response.ok) throw await readApiError(response);
  return (await response.json()) as T;
}

/** A signed-in write with a JSON body, or none. */
export async function sendJson(method: string, path: string, body?: unknown): Promise<Response> {
  return apiFetch(path, {
    method,
    ...(body === undefined
      ? {}
      : { headers: { "Content-Type": "application/json" }, body: JSON.stringify(body) }),
  });
}

export const profileQuery = () =>
  queryOptions({
    queryKey: ["profile"],
    queryFn: async () => (await getJson<{ profile: Profile }>("/api/v1/profile")).profile,
  });

export const meSettingsQuery = () =>
  queryOptions({
    queryKey: ["me-settings"],
    queryFn: async () => {
      const answer = await getJson<Partial<SettingsAnswer>>("/api/v1/me/settings");
      return { values: answer.values ?? {}, options: answer.options ?? {} } satisfies SettingsAnswer;
    },
  });

export const twoFactorQuery = () =>
  queryOptions({
    queryKey: ["two-factor-auth"],
    queryFn: () => getJson<{ isEnabled: boolean }>("/api/v1/two-factor-auth"),
  });

export const usernameInfoQuery = () =>
  queryOptions({
    queryKey: ["change-username-info"],
    queryFn: () => getJson<UsernameInfo>("/api/v1/change-username-info"),
  });

export const passwordInfoQuery = () =>
  queryOptions({
    queryKey: ["change-password-info"],
    queryFn: () => getJson<CodeInfo>("/api/v1/change-password-info"),
  });

export const notificationsQuery = () =>
  queryOptions({
    queryKey: ["notifications"],
    queryFn: async () => {
      const answer = await getJson<Partial<NotificationsAnswer>>("/api/v1/notifications");
      return { notifications: answer.notifications ?? [], unreadCount: answer.unreadCount ?? 0 };
    },
  });

export const affiliateQuery = () =>
  queryOptions({
    queryKey: ["affiliate"],
    queryFn: async () => (await getJson<{ referrals?: unknown[] }>("/api/v1/affiliate")).referrals ?? [],
  });

/** The `error` text of a JSON answer, else the fallback. */
export async function answerError(response: Response, fallback: string): Promise<string> {
  const body = (await response.json().catch(() => null)) as { error?: unknown } | null;
  return typeof body?.error === "string" && body.error.trim() !== "" ? body.error : fallback;
}
