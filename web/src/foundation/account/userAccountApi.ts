import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson, sendJson, useInvalidatingMutation, writeJson } from "../api/json";

const text = z
  .string()
  .nullish()
  .transform((value) => value ?? "");
const textMap = z.record(z.string(), z.string());

export const profileSchema = z.object({
  firstName: text,
  middleName: text,
  lastName: text,
  jobTitle: text,
  email: text,
  phoneOffice: text,
  phoneMobile: text,
});
export type Profile = z.infer<typeof profileSchema>;

export type PreferenceValues = Record<string, unknown>;

export const preferenceOptionsSchema = z.object({
  languages: textMap.optional(),
  dateFormats: textMap.optional(),
  documentFilters: textMap.optional(),
  sortAccount: textMap.optional(),
  sortDocument: textMap.optional(),
  sortProduct: textMap.optional(),
  timesheetViews: textMap.optional(),
  timeFormats: textMap.optional(),
  timeDisplays: textMap.optional(),
  startPages: textMap.optional(),
  rowsPerTable: z.array(z.number()).optional(),
  timeZones: z.array(z.string()).optional(),
});
export type PreferenceOptions = z.infer<typeof preferenceOptionsSchema>;

const settingsAnswerSchema = z.object({
  values: z
    .record(z.string(), z.unknown())
    .nullish()
    .transform((values) => values ?? {}),
  options: preferenceOptionsSchema.nullish().transform((options) => options ?? {}),
});
export type SettingsAnswer = z.infer<typeof settingsAnswerSchema>;

const codeInfoSchema = z.object({ hasPendingToken: z.boolean(), tokenEndAt: z.string().nullish() });
export type CodeInfo = z.infer<typeof codeInfoSchema>;

const usernameInfoSchema = codeInfoSchema.extend({
  currentUsername: z.string().optional(),
  mailboxEmail: z.string().optional(),
});
export type UsernameInfo = z.infer<typeof usernameInfoSchema>;

const notificationSchema = z.object({
  id: z.union([z.number(), z.string()]),
  isRead: z.boolean(),
  notificationType: z.string(),
  module: z.string(),
  createdOn: z.string(),
  notification: z.string(),
  notificationText: z.string().nullish(),
  downloadPath: z.string().nullish(),
});
export type Notification = z.infer<typeof notificationSchema>;

const notificationsAnswerSchema = z.object({
  notifications: z
    .array(notificationSchema)
    .nullish()
    .transform((list) => list ?? []),
  unreadCount: z
    .number()
    .nullish()
    .transform((count) => count ?? 0),
});
export type NotificationsAnswer = z.infer<typeof notificationsAnswerSchema>;

/** The query keys of the signed-in user's own account pages. */
export const accountKeys = {
  all: ["account"] as const,
  profile: () => ["account", "profile"] as const,
  settings: () => ["account", "settings"] as const,
  twoFactor: () => ["account", "two-factor-auth"] as const,
  usernameInfo: () => ["account", "change-username-info"] as const,
  passwordInfo: () => ["account", "change-password-info"] as const,
  notifications: () => ["account", "notifications"] as const,
  affiliate: () => ["account", "affiliate"] as const,
};

export { sendJson };

export const profileQuery = () =>
  queryOptions({
    queryKey: accountKeys.profile(),
    queryFn: async () => (await getJson("/api/v1/profile", z.object({ profile: profileSchema }))).profile,
  });

export const meSettingsQuery = () =>
  queryOptions({
    queryKey: accountKeys.settings(),
    queryFn: () => getJson("/api/v1/me/settings", settingsAnswerSchema),
  });

export const twoFactorQuery = () =>
  queryOptions({
    queryKey: accountKeys.twoFactor(),
    queryFn: () => getJson("/api/v1/two-factor-auth", z.object({ isEnabled: z.boolean() })),
  });

export const usernameInfoQuery = () =>
  queryOptions({
    queryKey: accountKeys.usernameInfo(),
    queryFn: () => getJson("/api/v1/change-username-info", usernameInfoSchema),
  });

export const passwordInfoQuery = () =>
  queryOptions({
    queryKey: accountKeys.passwordInfo(),
    queryFn: () => getJson("/api/v1/change-password-info", codeInfoSchema),
  });

export const notificationsQuery = () =>
  queryOptions({
    queryKey: accountKeys.notifications(),
    queryFn: () => getJson("/api/v1/notifications", notificationsAnswerSchema),
  });

export const affiliateQuery = () =>
  queryOptions({
    queryKey: accountKeys.affiliate(),
    queryFn: async () =>
      (await getJson("/api/v1/affiliate", z.object({ referrals: z.array(z.unknown()).nullish() })))
        .referrals ?? [],
  });

/** Saves the personal details; the profile loads again once they are saved. */
export function useSaveProfile() {
  return useInvalidatingMutation({
    mutationFn: (form: Profile) => sendJson("PUT", "/api/v1/profile", form),
    invalidates: (response) => (response.ok ? [accountKeys.profile()] : []),
  });
}

/** Saves the preferences; the settings load again once they are saved. */
export function useSavePreferences() {
  return useInvalidatingMutation({
    mutationFn: (values: PreferenceValues) =>
      writeJson(
        "PUT",
        "/api/v1/me/settings",
        values,
        z.object({ values: z.record(z.string(), z.unknown()).optional() }),
      ),
    invalidates: () => [accountKeys.settings()],
  });
}

/** The `error` text of a JSON answer, else the fallback. */
export async function answerError(response: Response, fallback: string): Promise<string> {
  const body = (await response.json().catch(() => null)) as { error?: unknown } | null;
  return typeof body?.error === "string" && body.error.trim() !== "" ? body.error : fallback;
}
