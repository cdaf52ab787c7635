import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../ui/Badge";
import { Button } from "../ui/Button";
import { formatDateTime } from "../format/dateFormat";
import { answerError, sendJson, type CodeInfo } from "./userAccountApi";
import { useOnePress } from "../actions/useOnePress";

export type VerificationCodeRequestProps = {
  info: CodeInfo | undefined;
  /** The request body: what the code is for, with what that change needs. */
  body: Record<string, unknown>;
  label: string;
  disabled?: boolean;
  onSent: () => Promise<unknown>;
};

/** The pending code's notice, or the button that e-mails a verification code. */
export function VerificationCodeRequest({
  info,
  body,
  label,
  disabled,
  onSent,
}: VerificationCodeRequestProps) {
  const { t } = useTranslation();
  const sendPress = useOnePress();
  const [sending, setSending] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [sent, setSent] = useState(false);

  if (info?.hasPendingToken) {
    return (
      <Alert tone="info">
        {"Verification code sent."}
        {info.tokenEndAt ? ` Valid until ${formatDateTime(info.tokenEndAt)}.` : ""}
        {sent && (
          <div>{t("label.code_sent_to_your_email", { defaultValue: "Code sent to your email." })}</div>
        )}
      </Alert>
    );
  }

  const send = () =>
    sendPress.run(async () => {
      setSending(true);
      setError(null);
      try {
        const response = await sendJson("POST", "/api/v1/send-verification-code", body);
        if (!response.ok) {
          setError(await answerError(response, "Failed to send code."));
          return;
        }
        setSent(true);
        await onSent();
      } catch (failure) {
        setError(failure instanceof Error && failure.message ? failure.message : "Failed to send code.");
      } finally {
        setSending(false);
      }
    });

  return (
    <div className="mb-3">
      <Button variant="secondary" loading={sending} disabled={disabled} onClick={() => void send()}>
        {sending ? "Sending…" : label}
      </Button>
      {error !== null && <div className="text-danger small mt-1">{error}</div>}
    </div>
  );
}
