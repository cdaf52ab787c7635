import type { IncomingMessage } from "node:http";
import { addressFormats } from "../reference/store.js";
import { captchaPassed, captchaScript, captchaSetup, resetCaptcha, setCaptcha } from "./captcha.js";
import { clearOutbox, sendMail, sentMail } from "../users/store.js";
import {
  countries,
  countryDefaults,
  currencies,
  industryChoices,
  registerLanguages,
  stateRequiredCountries,
  stateTaxRates,
  taxSystems,
  taxTerms,
} from "./registerOptions.js";
import {
  addCompany,
  addRegisteredUser,
  isEmailTaken,
  newToken,
  normalizeEmail,
  userByConfirmToken,
  userOf,
} from "../users/store.js";
import { isAllowedOrigin } from "../../http/cors.js";
import { z } from "zod";
import { readBody, textField } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { issueAccessToken } from "../../session/sessions.js";
import { linkHandoff, resetHandoffs, WRONG_CODE_MESSAGE } from "./handoffs.js";

const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;
const RESEND_WAIT_SECONDS = 60;
const GRANT_LIFETIME_MS = 10 * 60_000;

/** Resend grants by e-mail: a registration may resend once without the captcha for a while. */
const resendGrants = new Map<string, { grant: string; until: number }>();
const lastResend = new Map<string, number>();
/** Sender-address confirmation tokens and the address each confirms. */
const senderTokens = new Map<string, string>();

function seedSenders(): void {
  senderTokens.clear();
  senderTokens.set("sender-demo-token", "billing@demo-trading.test");
}
seedSenders();

/** Registers the confirmation link of a sender address; the address is confirmed once it is used. */
export function addSenderToken(token: string, senderFrom: string): void {
  senderTokens.set(token, senderFrom);
}

/** Whether a sender's confirmation link is still waiting to be opened. */
export function isSenderTokenPending(token: string): boolean {
  return senderTokens.has(token);
}

/** The client's own origin for links in mail: the calling page's origin, else the usual local one. */
export function webOrigin(request: IncomingMessage): string {
  const origin = request.headers.origin;
  if (origin && origin !== "app://localhost" && isAllowedOrigin(origin)) return origin;
  return process.env.LOCAL_SERVICE_WEB_ORIGIN ?? "http://127.0.0.1:4173";
}

const registrationBody = z.object({
  firstName: textField,
  lastName: textField,
  email: textField,
  password: textField,
  captchaToken: z.unknown().optional(),
  handoff: textField,
  handoffCode: textField,
});
const resendConfirmationBody = z.object({
  email: textField,
  resendGrant: textField,
  captchaToken: z.unknown().optional(),
});
const tokenBody = z.object({ token: textField });
const companyBody = z.object({
  companyName: textField,
  countryCode: textField,
  state: textField,
  pan: textField,
  currency: textField,
  language: textField,
});
const captchaControlBody = z.object({ enabled: z.boolean().optional(), siteKey: textField });
const testAccountBody = z.object({
  email: textField,
  password: textField,
  firstName: textField,
  lastName: textField,
  confirmed: z.boolean().optional(),
  companies: z.array(z.string()).optional(),
});

function registrationErrors(body: z.output<typeof registrationBody>): Record<string, string> {
  const errors: Record<string, string> = {};
  if (body.firstName.trim() === "") errors.firstName = "First name is required.";
  if (body.lastName.trim() === "") errors.lastName = "Last name is required.";
  const email = body.email.trim();
  if (!EMAIL_SHAPE.test(email)) errors.email = "Enter a valid email address.";
  else if (isEmailTaken(email)) errors.email = "An account with this email address already exists.";
  if (body.password.length < 5) errors.password = "Password must be at least 5 characters.";
  if (!captchaPassed(body.captchaToken)) errors.captcha = "The captcha check failed. Please try again.";
  return errors;
}

function registerOptions() {
  const { enabled, siteKey } = captchaSetup();
  return {
    countries,
    currencies,
    languages: registerLanguages,
    industryChoices,
    taxSystems,
    stateRequiredCountries,
    countryDefaults,
    lockedCountry: null,
    defaultCountry: "NL",
    captchaEnabled: enabled,
    recaptchaSiteKey: siteKey,
  };
}

export function confirmationLink(request: IncomingMessage, token: string): string {
  return `${webOrigin(request)}/auth/verify?token=${encodeURIComponent(token)}`;
}

export const registration: RouteModule = {
  name: "registration",
  reset: () => {
    resendGrants.clear();
    lastResend.clear();
    seedSenders();
    resetCaptcha();
    clearOutbox();
    resetHandoffs();
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/register-options",
      handler: ({ response }) => sendJson(response, 200, registerOptions()),
    },
    {
      // The address register's states of a country, with each state's statutory sales-tax rate.
      method: "GET",
      path: "/api/v1/register/states",
      handler: ({ url, response }) => {
        const country = (url.searchParams.get("country") ?? "").trim().toUpperCase();
        const entry = addressFormats[country];
        const rates = stateTaxRates[country];
        sendJson(response, 200, {
          states: entry?.states ?? [],
          format: entry?.format ?? null,
          // Only countries whose states set a sales-tax rate carry the rates.
          ...(rates && Object.keys(rates).length > 0 ? { stateTaxRates: rates } : {}),
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/register",
      handler: async ({ request, response }) => {
        const body = await readBody(request, registrationBody);
        const errors = registrationErrors(body);
        if (Object.keys(errors).length > 0) {
          sendJson(response, 422, { errors });
          return;
        }
        // A hand-off is tied to the new account only with the code its desktop app shows.
        const handoff = body.handoff;
        const linked =
          handoff === "" ? "gone" : linkHandoff(handoff, normalizeEmail(body.email), body.handoffCode);
        if (linked === "wrong-code") {
          sendJson(response, 422, { errors: { handoffCode: WRONG_CODE_MESSAGE } });
          return;
        }
        const account = addRegisteredUser({
          email: body.email,
          password: body.password,
          firstName: body.firstName.trim(),
          lastName: body.lastName.trim(),
          confirmed: false,
        });
        if (linked === "linked") account.handoffId = handoff;
        const verifyUrl = confirmationLink(request, account.confirmToken ?? "");
        sendMail({ to: account.email, kind: "confirm-registration", link: verifyUrl });
        const grant = newToken();
        resendGrants.set(account.email, { grant, until: Date.now() + GRANT_LIFETIME_MS });
        sendJson(response, 201, { email: account.email, resendGrant: grant, verifyUrl });
      },
    },
    {
      method: "POST",
      path: "/api/v1/register/resend-confirmation",
      handler: async ({ request, response }) => {
        const body = await readBody(request, resendConfirmationBody);
        const email = normalizeEmail(body.email);
        const held = resendGrants.get(email);
        const granted = held !== undefined && held.grant === body.resendGrant && held.until > Date.now();
        if (!granted && !captchaPassed(body.captchaToken)) {
          sendJson(response, 422, { errors: { captcha: "The captcha check failed. Please try again." } });
          return;
        }
        if (!EMAIL_SHAPE.test(email)) {
          sendJson(response, 422, { errors: { email: "Enter a valid email address." } });
          return;
        }
        const waited = (Date.now() - (lastResend.get(email) ?? 0)) / 1000;
        if (waited < RESEND_WAIT_SECONDS) {
          sendJson(response, 429, { retryAfter: Math.ceil(RESEND_WAIT_SECONDS - waited) });
          return;
        }
        lastResend.set(email, Date.now());
        const account = userOf(email);
        if (account && !account.registerConfirmed && account.confirmToken) {
          sendMail({
            to: email,
            kind: "confirm-registration",
            link: confirmationLink(request, account.confirmToken),
          });
        }
        sendJson(response, 200, { retryAfter: RESEND_WAIT_SECONDS });
      },
    },
    {
      method: "POST",
      path: "/api/v1/register/verify",
      handler: async ({ request, response }) => {
        const body = await readBody(request, tokenBody);
        const account = userByConfirmToken(body.token);
        if (!account) {
          sendError(response, 400, "This link is invalid or has expired.");
          return;
        }
        account.registerConfirmed = true;
        account.confirmToken = null;
        if (account.handoffId !== null) {
          sendJson(response, 200, { handoffClaimed: true });
          return;
        }
        sendJson(response, 200, { handoffClaimed: false, token: issueAccessToken(account.email) });
      },
    },
    {
      method: "POST",
      path: "/api/v1/register/resend-verification",
      handler: (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const account = userOf(username);
        if (!account || account.registerConfirmed || !account.confirmToken) {
          sendError(context.response, 409, "This email address is already confirmed.");
          return;
        }
        sendMail({
          to: account.email,
          kind: "confirm-registration",
          link: confirmationLink(context.request, account.confirmToken),
        });
        sendJson(context.response, 200, { sent: true });
      },
    },
    {
      method: "POST",
      path: "/api/v1/register/company",
      handler: async (context) => {
        const username = requireUser(context);
        if (username === null) return;
        const account = userOf(username);
        if (!account) {
          sendError(context.response, 409, "This user already has a company.");
          return;
        }
        const body = await readBody(context.request, companyBody);
        const country = body.countryCode.toUpperCase();
        const errors: Record<string, string> = {};
        if (body.companyName.trim() === "") errors.companyName = "Company name is required.";
        if (!taxSystems[country]) errors.general = "Choose the country your company is registered in.";
        if (stateRequiredCountries.includes(country) && body.state.trim() === "") {
          errors.state = "Select your state.";
        }
        const pan = body.pan;
        if (pan !== "" && !/^[A-Z]{5}[0-9]{4}[A-Z]$/.test(pan))
          errors.pan = "Enter a valid PAN (e.g. ABCDE1234F).";
        if (Object.keys(errors).length > 0) {
          sendJson(context.response, 422, { errors });
          return;
        }
        const regime = taxSystems[country]?.regime ?? "vat_eu";
        const company = addCompany({
          name: body.companyName.trim(),
          countryCode: country,
          currency: body.currency,
          language: body.language,
          taxRegime: regime,
          taxTerm: taxTerms[regime] ?? "VAT",
          state: body.state,
        });
        account.companyIds.push(company.id);
        sendJson(context.response, 201, { companyId: company.id });
      },
    },
    {
      method: "POST",
      path: "/api/v1/email-senders/confirm",
      handler: async ({ request, response }) => {
        const body = await readBody(request, tokenBody);
        const sender = senderTokens.get(body.token);
        if (sender === undefined) {
          sendError(response, 400, "This link is invalid or has been replaced by a newer one.");
          return;
        }
        senderTokens.delete(body.token);
        sendJson(response, 200, { senderFrom: sender });
      },
    },
    {
      // Stand-in of the captcha provider's script, so that no test reaches the provider.
      method: "GET",
      path: "/captcha/api.js",
      handler: ({ response }) => {
        response.writeHead(200, {
          "Content-Type": "text/javascript; charset=utf-8",
          "Content-Length": Buffer.byteLength(captchaScript),
          "Cache-Control": "no-store",
        });
        response.end(captchaScript);
      },
    },
    {
      // Test control: switch the captcha on or off.
      method: "POST",
      path: "/__test/captcha",
      handler: async ({ request, response }) => {
        const body = await readBody(request, captchaControlBody);
        setCaptcha({ enabled: body.enabled === true, siteKey: body.siteKey });
        sendJson(response, 200, captchaSetup());
      },
    },
    {
      // Test control: the mail the service would have sent.
      method: "GET",
      path: "/__test/mail",
      handler: ({ response }) => sendJson(response, 200, sentMail()),
    },
    {
      // Test control: a registered account in a chosen state, without the pages.
      method: "POST",
      path: "/__test/accounts",
      handler: async ({ request, response }) => {
        const body = await readBody(request, testAccountBody);
        const account = addRegisteredUser({
          email: body.email,
          password: body.password,
          firstName: body.firstName || "Test",
          lastName: body.lastName || "User",
          confirmed: body.confirmed !== false,
        });
        const names = body.companies ?? [];
        for (const name of names) {
          account.companyIds.push(
            addCompany({
              name,
              countryCode: "NL",
              currency: "EUR",
              language: "en",
              taxRegime: "vat_eu",
              taxTerm: "VAT",
              state: "",
            }).id,
          );
        }
        sendJson(response, 201, {
          email: account.email,
          companyIds: account.companyIds,
          confirmToken: account.confirmToken,
        });
      },
    },
  ],
};
