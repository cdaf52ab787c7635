import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { UserAccountLayout } from "../../foundation/account/UserAccountLayout";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { toServiceUrl } from "../../foundation/safety/serviceUrl";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Card } from "../../foundation/ui/Card";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { startTwoFactor, toggleTwoFactor, twoFactorStateQuery, useTwoFactorReload } from "../api/security";
import { authenticatorDigits } from "../model/apiKeyScopes";

type Running = "start" | "verify" | "disable" | null;

/** Two-factor sign-in with an authenticator app: set-up, verification and switching off. */
export function TwoFactorAuthPage() {
  const { t } = useTranslation();
  const title = t("label.two_factor_authentication", { defaultValue: "Two-Factor Authentication" });
  usePageTitle(title);
  const flash = useFlash();
  const state = useQuery(twoFactorStateQuery());
  const reload = useTwoFactorReload();
  const [code, setCode] = useState("");
  const [running, setRunning] = useState<Running>(null);
  const [failure, setFailure] = useState<string | null>(null);

  const run = async (kind: Exclude<Running, null>, work: () => Promise<void>, fallback: string) => {
    setRunning(kind);
    setFailure(null);
    try {
      await work();
    } catch (error) {
      const message = (error instanceof Error && error.message) || fallback;
      setFailure(message);
      flash.toast.error(message);
    } finally {
      setRunning(null);
    }
  };
  const updateFailed = t("label.could_not_update_two_factor", {
    defaultValue: "Could not update two-factor authentication. Please try again.",
  });
  const toggle = (authCode: string, kind: "verify" | "disable") =>
    run(
      kind,
      async () => {
        const { isEnabled } = await toggleTwoFactor(authCode);
        if (isEnabled) flash.success("two_factor_enabled", "Two-factor authentication enabled.");
        else flash.success("two_factor_disabled", "Two-factor authentication disabled.");
        setCode("");
        await reload();
      },
      updateFailed,
    );

  let content;
  if (state.error) content = <Alert tone="error">{state.error.message}</Alert>;
  else if (!state.data) content = <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  else if (!state.data.hasSecret)
    content = (
      <>
        <p>
          {t("label.two_factor_intro", {
            defaultValue:
              "Two-factor authentication adds an extra layer of security. You'll need the Google Authenticator app to set it up.",
          })}
        </p>
        <Button
          disabled={running !== null}
          onClick={() =>
            void run(
              "start",
              async () => {
                await startTwoFactor();
                await reload();
              },
              t("label.could_not_start_two_factor", {
                defaultValue: "Could not start two-factor setup. Please try again.",
              }),
            )
          }
        >
          {running === "start"
            ? t("label.setting_up", { defaultValue: "Setting up…" })
            : t("label.enable_two_factor_auth", { defaultValue: "Enable Two-Factor Auth" })}
        </Button>
      </>
    );
  else {
    const { isEnabled, qrCode, secret } = state.data;
    const qrSource = toServiceUrl(qrCode);
    content = (
      <>
        <div className="d-flex align-items-center gap-2 mb-3">
          {isEnabled ? (
            <Badge tone="success">{t("label.enabled", { defaultValue: "Enabled" })}</Badge>
          ) : (
            <Badge tone="neutral">{t("label.disabled", { defaultValue: "Disabled" })}</Badge>
          )}
          {isEnabled ? (
            <button
              type="button"
              className="btn btn-sm btn-outline-danger"
              disabled={running !== null}
              onClick={() => void toggle("", "disable")}
            >
              {running === "disable" ? "…" : t("label.disable", { defaultValue: "Disable" })}
            </button>
          ) : null}
        </div>
        {qrSource ? (
          <div className="mb-3">
            <p>
              {t("label.scan_qr_code", { defaultValue: "Scan this QR code with your authenticator app:" })}
            </p>
            <img src={qrSource} alt="2FA QR Code" width={160} height={160} />
          </div>
        ) : null}
        {secret ? (
          <div className="mb-3" style={{ maxWidth: 420 }}>
            <label className="form-label" htmlFor="two-factor-secret">
              {t("label.secret_key", { defaultValue: "Secret key" })}
            </label>
            <div className="input-group">
              <input id="two-factor-secret" className="form-control font-monospace" value={secret} readOnly />
              <Button
                variant="secondary"
                onClick={() =>
                  void navigator.clipboard
                    .writeText(secret)
                    .then(() => flash.toast.success(t("label.copied", { defaultValue: "Copied." })))
                    .catch(() => undefined)
                }
              >
                {t("label.copy", { defaultValue: "Copy" })}
              </Button>
            </div>
            <div className="form-text">
              {t("label.use_this_key_if_you_cant_scan", {
                defaultValue: "Use this key if you can't scan the QR code.",
              })}
            </div>
          </div>
        ) : null}
        {!isEnabled ? (
          <div style={{ maxWidth: 420 }}>
            <label className="form-label" htmlFor="two-factor-code">
              {t("label.enter_six_digit_code", {
                defaultValue: "Enter the 6-digit code from your authenticator app to finish enabling 2FA",
              })}
            </label>
            <input
              id="two-factor-code"
              className="form-control font-monospace mb-2"
              inputMode="numeric"
              autoComplete="one-time-code"
              maxLength={6}
              value={code}
              onChange={(event) => setCode(authenticatorDigits(event.target.value))}
              onPaste={(event) => {
                event.preventDefault();
                setCode(authenticatorDigits(event.clipboardData.getData("text")));
              }}
            />
            <Button
              disabled={code.length !== 6 || running !== null}
              onClick={() => void toggle(code, "verify")}
            >
              {running === "verify"
                ? t("label.verifying", { defaultValue: "Verifying…" })
                : t("label.verify_and_enable", { defaultValue: "Verify & Enable" })}
            </Button>
          </div>
        ) : null}
      </>
    );
  }

  return (
    <UserAccountLayout>
      <Card title={title}>
        {failure !== null ? <Alert tone="error">{failure}</Alert> : null}
        {content}
      </Card>
    </UserAccountLayout>
  );
}
