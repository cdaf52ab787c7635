import { useQuery } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { termsUrl, privacyPolicyUrl } from "../../brands/brand";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { FormField } from "../ui/FormField";
import { Input, PasswordInput } from "../ui/Input";
import { Checkbox } from "../ui/Switch";
import { AuthLayout } from "./AuthLayout";
import { CaptchaBox } from "./CaptchaBox";
import { openExternalUrl } from "../handoff/desktopHandoffBridge";
import { postPlain, registerOptionsQuery } from "./registerOptions";
import {
  placeFieldErrors,
  registrationFieldError,
  validateRegistration,
  type RegistrationField,
  type RegistrationForm,
} from "./registrationRules";
import { storeResendGrant, VERIFY_URL_KEY } from "./registrationStorage";
import { rememberHandoffId } from "../handoff/signupHandoff";
import { writeStored } from "../storage/browserStorage";
import { useRecaptcha } from "./useRecaptcha";
import { useOnePress } from "../actions/useOnePress";

export type RegistrationPageProps = { handoff?: string };

type Errors = Partial<Record<RegistrationField | "captcha" | "handoffCode" | "general", string>>;

const shownServiceFields = [
  "firstName",
  "lastName",
  "email",
  "password",
  "passwordConfirm",
  "captcha",
  "handoffCode",
];

export function RegistrationPage({ handoff }: RegistrationPageProps) {
  const { t } = useTranslation();
  const options = useQuery(registerOptionsQuery());
  if (!options.data) {
    return (
      <AuthLayout showcase="register">
        <div className="spinner-border spinner-border-sm" role="status" />
      </AuthLayout>
    );
  }
  const captchaEnabled = options.data.captchaEnabled === true;
  return (
    <AuthLayout showcase="register">
      <h1 className="h3 mb-1">{t("register.title", { defaultValue: "Create your account" })}</h1>
      <p className="text-muted mb-4">
        {t("register.have_account", { defaultValue: "Already have an account?" })}{" "}
        <Link to="/auth/login">{t("login.title", { defaultValue: "Sign in" })}</Link>
      </p>
      <RegistrationForm
        handoff={handoff}
        captchaEnabled={captchaEnabled}
        siteKey={options.data.recaptchaSiteKey ?? ""}
      />
    </AuthLayout>
  );
}

type RegistrationFormProps = { handoff?: string; captchaEnabled: boolean; siteKey: string };

function RegistrationForm({ handoff, captchaEnabled, siteKey }: RegistrationFormProps) {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const [form, setForm] = useState<RegistrationForm>({
    firstName: "",
    lastName: "",
    email: "",
    password: "",
    passwordConfirm: "",
  });
  const [errors, setErrors] = useState<Errors>({});
  const [showPassword, setShowPassword] = useState(false);
  const [accepted, setAccepted] = useState(false);
  const [handoffCode, setHandoffCode] = useState("");
  const [busy, setBusy] = useState(false);
  const captcha = useRecaptcha(siteKey, captchaEnabled);
  const captchaMissing = captchaEnabled && siteKey === "";

  const recheck = (next: RegistrationForm, fields: RegistrationField[], always: boolean) => {
    setErrors((current) => {
      const checked = fields.filter((field) => always || current[field] !== undefined);
      const kept = Object.entries(current).filter(([field]) => !checked.includes(field as RegistrationField));
      const found = checked.flatMap((field) => {
        const error = registrationFieldError(next, field);
        return error === null ? [] : [[field, error] as const];
      });
      return Object.fromEntries([...kept, ...found]) as Errors;
    });
  };

  const change = (field: RegistrationField, value: string) => {
    const next = { ...form, [field]: value };
    setForm(next);
    recheck(next, field === "password" ? ["password", "passwordConfirm"] : [field], false);
  };

  const field = (name: RegistrationField, label: string, control: "text" | "email") => (
    <FormField label={label} error={errors[name]}>
      <Input
        type={control}
        name={name}
        value={form[name]}
        autoComplete={name === "email" ? "email" : name === "firstName" ? "given-name" : "family-name"}
        onChange={(event) => change(name, event.target.value)}
        onBlur={() => recheck(form, [name], true)}
      />
    </FormField>
  );

  const submitPress = useOnePress();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    return submitPress.run(async () => {
      const found: Errors = validateRegistration(form);
      if (handoff && handoffCode.trim() === "") {
        found.handoffCode = t("handoff.code_required", {
          defaultValue: "Type the code that your desktop app shows.",
        });
      }
      setErrors(found);
      if (Object.keys(found).length > 0) return;
      setBusy(true);
      try {
        const token = !captchaEnabled ? "" : siteKey !== "" ? captcha.token : null;
        if (token === null) {
          setErrors({
            captcha: t("register.err_captcha_unavailable", {
              defaultValue: "Could not verify you are human. Please reload the page and try again.",
            }),
          });
          return;
        }
        if (captchaEnabled && token === "") {
          setErrors({
            captcha: t("register.err_captcha_incomplete", {
              defaultValue: "Please complete the “I’m not a robot” check.",
            }),
          });
          return;
        }
        const response = await postPlain("/api/v1/register", {
          firstName: form.firstName,
          lastName: form.lastName,
          email: form.email,
          password: form.password,
          captchaToken: token,
          ...(handoff ? { handoff, handoffCode: handoffCode.trim() } : {}),
        });
        const answer = (await response.json()) as {
          email?: string;
          resendGrant?: string;
          verifyUrl?: string;
          errors?: Record<string, unknown>;
        };
        if (!response.ok) {
          const placed = placeFieldErrors(answer.errors ?? {}, shownServiceFields);
          const general =
            placed.general ??
            (Object.keys(placed.fields).length === 0
              ? t("register.failed", { defaultValue: "Registration failed. Please try again." })
              : undefined);
          setErrors({ ...placed.fields, ...(general ? { general } : {}) });
          captcha.reset();
          return;
        }
        rememberHandoffId(handoff);
        const email = answer.email || form.email;
        storeResendGrant(email, answer.resendGrant ?? "");
        if (answer.verifyUrl) writeStored("session", VERIFY_URL_KEY, answer.verifyUrl);
        await navigate({
          to: "/auth/register-complete",
          search: { email, ...(answer.verifyUrl ? { verifyUrl: answer.verifyUrl } : {}) },
        });
      } catch {
        setErrors({
          general: t("common.server_unreachable", {
            defaultValue: "Could not reach the server. Please try again.",
          }),
        });
      } finally {
        setBusy(false);
      }
    });
  };

  return (
    <form onSubmit={(event) => void submit(event)} noValidate>
      {errors.general && <Alert tone="error">{errors.general}</Alert>}
      <div className="row g-2">
        <div className="col-sm-6">
          {field("firstName", t("label.first_name", { defaultValue: "First name" }), "text")}
        </div>
        <div className="col-sm-6">
          {field("lastName", t("label.last_name", { defaultValue: "Last name" }), "text")}
        </div>
      </div>
      {field("email", t("label.email", { defaultValue: "Email" }), "email")}
      <FormField label={t("label.password", { defaultValue: "Password" })} error={errors.password}>
        <PasswordInput
          name="password"
          autoComplete="new-password"
          visible={showPassword}
          onVisibleChange={setShowPassword}
          value={form.password}
          onChange={(event) => change("password", event.target.value)}
          onBlur={() => recheck(form, ["password"], true)}
        />
      </FormField>
      <FormField label={t("register.confirm", { defaultValue: "Confirm" })} error={errors.passwordConfirm}>
        <PasswordInput
          name="passwordConfirm"
          autoComplete="new-password"
          hideToggle
          visible={showPassword}
          value={form.passwordConfirm}
          onChange={(event) => change("passwordConfirm", event.target.value)}
          onBlur={() => recheck(form, ["passwordConfirm"], true)}
        />
      </FormField>
      {handoff && (
        <FormField
          label={t("handoff.code_label", { defaultValue: "Code shown in the desktop app" })}
          error={errors.handoffCode}
          help={t("handoff.code_help", {
            defaultValue:
              "The desktop app that sent you here shows a code. Once your email address is confirmed, that app is signed in to this account.",
          })}
        >
          <Input
            name="handoffCode"
            autoComplete="off"
            autoCapitalize="characters"
            spellCheck={false}
            placeholder="XXXX-XXXX"
            value={handoffCode}
            onChange={(event) => setHandoffCode(event.target.value)}
          />
        </FormField>
      )}
      <div className="mb-3 d-flex align-items-baseline gap-1 flex-wrap">
        <Checkbox
          name="acceptTerms"
          checked={accepted}
          onChange={(event) => setAccepted(event.target.checked)}
          label={t("register.agree_to", { defaultValue: "I agree to the" })}
        />
        <button
          type="button"
          className="btn btn-link p-0 align-baseline"
          onClick={() => void openExternalUrl(termsUrl)}
        >
          {t("register.terms", { defaultValue: "Terms of Service" })}
        </button>
        {t("common.and", { defaultValue: "and" })}
        <button
          type="button"
          className="btn btn-link p-0 align-baseline"
          onClick={() => void openExternalUrl(privacyPolicyUrl)}
        >
          {t("register.privacy", { defaultValue: "Privacy Policy" })}
        </button>
      </div>
      {captchaMissing ? (
        <Alert tone="error">
          {t("register.captcha_unavailable", {
            defaultValue:
              "Registration is temporarily unavailable: the CAPTCHA is not configured on this server. Please contact support.",
          })}
        </Alert>
      ) : (
        captchaEnabled && <CaptchaBox attach={captcha.attach} error={errors.captcha} />
      )}
      {!captchaEnabled && errors.captcha && <Alert tone="error">{errors.captcha}</Alert>}
      <Button type="submit" className="w-100" loading={busy} disabled={busy || !accepted || captchaMissing}>
        {busy
          ? t("register.creating", { defaultValue: "Creating account…" })
          : t("register.submit", { defaultValue: "Create account" })}
      </Button>
    </form>
  );
}
