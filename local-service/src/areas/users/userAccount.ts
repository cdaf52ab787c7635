import { randomInt } from "node:crypto";
import { captchaPassed } from "../auth/store.js";
import { sendMail } from "./outbox.js";
import { newToken, normalizeEmail, otherCodeKinds, passwordOf, setPassword, userOf } from "./store.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { webOrigin } from "../auth/store.js";

const CODE_LIFETIME_MS = 15 * 60_000;
const RESET_WAIT_SECONDS = 60;
const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

type Profile = {
  firstName: string;
  middleName: string;
  lastName: string;
  jobTitle: string;
  email: string;
  phoneOffice: string;
  phoneMobile: string;
};
type Notification = {
  id: number;
  isRead: boolean;
  notificationType: string;
  module: string;
  createdOn: string;
  notification: string;
  notificationText?: string;
  downloadPath?: string;
};
type PendingCode = { kind: "change_password" | "change_username"; code: string; until: number };

const profiles = new Map<string, Profile>();
const notifications = new Map<string, Notification[]>();
const pendingCodes = new Map<string, PendingCode>();
const usernames = new Map<string, string>();
/** Password-reset tokens and the account each resets. */
const resetTokens = new Map<string, string>();
const lastResetRequest = new Map<string, number>();

const profileBody = z.object({
  firstName: textField,
  middleName: textField,
  lastName: textField,
  jobTitle: textField,
  email: textField,
  phoneOffice: textField,
  phoneMobile: textField,
});
const accountCodeKinds = ["change_password", "change_username"] as const;
const verificationCodeBody = z.object({
  dataType: z.string({ error: "Unknown kind of change." }),
  oldPassword: textField,
});

const changePasswordBody = z.object({
  oldPassword: textField,
  newPassword: textField,
  verifyCode: textField,
});
const changeUsernameBody = z.object({ newUsername: textField, verifyCode: textField });
const resetRequestBody = z.object({ email: textField, captchaToken: z.unknown().optional() });
const resetConfirmBody = z.object({ token: textField, password: textField });

function profileOf(email: string): Profile {
  const saved = profiles.get(email);
  if (saved) return saved;
  const person = userOf(email);
  return {
    firstName: person?.firstName ?? "",
    middleName: "",
    lastName: person?.lastName ?? "",
    jobTitle: "",
    email,
    phoneOffice: "",
    phoneMobile: "",
  };
}

function notificationsOf(email: string): Notification[] {
  let list = notifications.get(email);
  if (!list) {
    list = [
      {
        id: 1,
        isRead: false,
        notificationType: "export",
        module: "documents",
        createdOn: "2026-03-02T09:15:00Z",
        notification: "Your invoice export is ready.",
        downloadPath: "/api/v1/exports/1.csv",
      },
      {
        id: 2,
        isRead: false,
        notificationType: "reminder",
        module: "finance",
        createdOn: "2026-03-01T16:40:00Z",
        notification: "Three invoices are overdue.",
        notificationText: "Send reminders from the reminder queue.",
      },
      {
        id: 3,
        isRead: true,
        notificationType: "system",
        module: "settings",
        createdOn: "2026-02-27T08:00:00Z",
        notification: "Welcome to Kestrane.",
      },
    ];
    notifications.set(email, list);
  }
  return list;
}

function codeInfo(email: string, kind: PendingCode["kind"]) {
  const pending = pendingCodes.get(email);
  const live = pending !== undefined && pending.kind === kind && pending.until > Date.now();
  return { hasPendingToken: live, tokenEndAt: live ? new Date(pending.until).toISOString() : null };
}

function takeCode(email: string, kind: PendingCode["kind"], code: string): boolean {
  const pending = pendingCodes.get(email);
  if (!pending || pending.kind !== kind || pending.until <= Date.now() || pending.code !== code) return false;
  pendingCodes.delete(email);
  return true;
}

export const userAccount: RouteModule = {
  name: "user-account",
  reset: () => {
    profiles.clear();
    notifications.clear();
    pendingCodes.clear();
    usernames.clear();
    resetTokens.clear();
    lastResetRequest.clear();
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/profile",
      handler: (context) => {
        const username = requireUser(context);
        if (username !== null) sendJson(context.response, 200, { profile: profileOf(username) });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/profile",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const body = await readBody(context.request, profileBody);
        const errors: Record<string, string> = {};
        if (body.firstName.trim() === "") errors.firstName = "First name is required.";
        if (!EMAIL_SHAPE.test(body.email.trim())) errors.email = "Enter a valid email address.";
        if (body.phoneMobile !== "" && !/^\+?[0-9 ()-]{6,}$/.test(body.phoneMobile)) {
          errors.phoneMobile = "Enter a valid phone number.";
        }
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const before = profileOf(username);
        const profile: Profile = {
          firstName: body.firstName.trim(),
          middleName: body.middleName,
          lastName: body.lastName,
          jobTitle: body.jobTitle,
          email: body.email.trim(),
          phoneOffice: body.phoneOffice || before.phoneOffice,
          phoneMobile: body.phoneMobile,
        };
        profiles.set(username, profile);
        const user = userOf(username);
        if (user) {
          user.firstName = profile.firstName;
          user.lastName = profile.lastName;
        }
        sendJson(context.response, 200, { profile });
      },
    },
    {
      method: "GET",
      path: "/api/v1/change-username-info",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        sendJson(context.response, 200, {
          currentUsername: usernames.get(username) ?? username,
          mailboxEmail: username,
          ...codeInfo(username, "change_username"),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/change-password-info",
      handler: (context) => {
        const username = requireUser(context);
        if (username !== null) sendJson(context.response, 200, codeInfo(username, "change_password"));
      },
    },
    {
      method: "POST",
      path: "/api/v1/send-verification-code",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const body = await readBody(context.request, verificationCodeBody, { status: 422 });
        const other = otherCodeKinds.get(body.dataType);
        if (other) {
          other(context, username);
          return;
        }
        const kind = accountCodeKinds.find((known) => known === body.dataType);
        if (kind === undefined) {
          sendJson(context.response, 422, { message: "Unknown kind of change." });
          return;
        }
        if (kind === "change_password" && body.oldPassword !== (passwordOf(username) ?? "")) {
          sendJson(context.response, 422, { error: "The current password is not correct." });
          return;
        }
        const code = String(randomInt(100_000, 1_000_000));
        pendingCodes.set(username, { kind, code, until: Date.now() + CODE_LIFETIME_MS });
        sendMail({ to: username, kind, code });
        sendJson(context.response, 200, { sent: true });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/change-password",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const body = await readBody(context.request, changePasswordBody);
        if (body.oldPassword !== (passwordOf(username) ?? "")) {
          sendJson(context.response, 422, { error: "The current password is not correct." });
          return;
        }
        if (body.newPassword.length < 5) {
          sendJson(context.response, 422, { error: "The new password must be at least 5 characters." });
          return;
        }
        if (!takeCode(username, "change_password", body.verifyCode)) {
          sendJson(context.response, 422, { error: "The verification code is not valid." });
          return;
        }
        setPassword(username, body.newPassword);
        sendJson(context.response, 200, { changed: true });
      },
    },
    {
      method: "PUT",
      path: "/api/v1/change-username",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const body = await readBody(context.request, changeUsernameBody);
        if (!EMAIL_SHAPE.test(body.newUsername)) {
          sendJson(context.response, 422, { error: "Enter a valid email address." });
          return;
        }
        if (!takeCode(username, "change_username", body.verifyCode)) {
          sendJson(context.response, 422, { error: "The verification code is not valid." });
          return;
        }
        usernames.set(username, body.newUsername);
        sendJson(context.response, 200, { changed: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/notifications",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const list = notificationsOf(username);
        sendJson(context.response, 200, {
          notifications: list,
          unreadCount: list.filter((item) => !item.isRead).length,
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/notifications/mark-all-read",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        for (const item of notificationsOf(username)) item.isRead = true;
        sendJson(context.response, 200, { unreadCount: 0 });
      },
    },
    {
      method: "POST",
      path: "/api/v1/notifications/:id/mark-read",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const item = notificationsOf(username).find(
          (candidate) => String(candidate.id) === context.params.id,
        );
        if (!item) {
          sendError(context.response, 404, "No such notification.");
          return;
        }
        item.isRead = true;
        sendJson(context.response, 200, item);
      },
    },
    {
      method: "DELETE",
      path: "/api/v1/notifications/:id",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        notifications.set(
          username,
          notificationsOf(username).filter((item) => String(item.id) !== context.params.id),
        );
        sendJson(context.response, 200, { deleted: true });
      },
    },
    {
      method: "GET",
      path: "/api/v1/affiliate",
      handler: (context) => {
        if (requireUser(context) !== null) sendJson(context.response, 200, { referrals: [] });
      },
    },
    {
      method: "POST",
      path: "/api/v1/password-reset/request",
      handler: async ({ request, response }) => {
        const body = await readBody(request, resetRequestBody);
        if (!captchaPassed(body.captchaToken)) {
          sendJson(response, 422, { errors: { captcha: "The captcha check failed. Please try again." } });
          return;
        }
        const email = normalizeEmail(body.email);
        if (!EMAIL_SHAPE.test(email)) {
          sendJson(response, 422, { errors: { email: "Enter a valid email address." } });
          return;
        }
        const waited = (Date.now() - (lastResetRequest.get(email) ?? 0)) / 1000;
        if (waited < RESET_WAIT_SECONDS) {
          sendJson(response, 429, { retryAfter: Math.ceil(RESET_WAIT_SECONDS - waited) });
          return;
        }
        lastResetRequest.set(email, Date.now());
        // The answer is the same whether or not the address has an account.
        if (passwordOf(email) !== undefined) {
          const token = newToken();
          resetTokens.set(token, email);
          sendMail({
            to: email,
            kind: "password-reset",
            link: `${webOrigin(request)}/security/password-reset/${token}`,
          });
        }
        sendJson(response, 200, { retryAfter: RESET_WAIT_SECONDS });
      },
    },
    {
      method: "POST",
      path: "/api/v1/password-reset/confirm",
      handler: async ({ request, response }) => {
        const body = await readBody(request, resetConfirmBody);
        const email = resetTokens.get(body.token);
        if (email === undefined || passwordOf(email) === undefined) {
          sendJson(response, 400, { error: "This reset link is invalid or has expired." });
          return;
        }
        if (body.password.length < 5) {
          sendJson(response, 422, { errors: { password: "The password must be at least 5 characters." } });
          return;
        }
        resetTokens.delete(body.token);
        setPassword(email, body.password);
        sendJson(response, 200, { reset: true });
      },
    },
  ],
};
