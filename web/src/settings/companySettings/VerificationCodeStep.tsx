import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { cleanCode } from "../model/dangerZone";

export type VerificationCodeStepProps = {
  children?: ReactNode;
  error: string | null;
  running: boolean;
  confirmLabel: ReactNode;
  onConfirm: (code: string) => void;
};

/** The e-mailed code and the red button that confirms an action with it. */
export function VerificationCodeStep({
  children,
  error,
  running,
  confirmLabel,
  onConfirm,
}: VerificationCodeStepProps) {
  const { t } = useTranslation();
  const [code, setCode] = useState("");
  const confirm = () => {
    if (code !== "" && !running) onConfirm(code);
  };
  return (
    <div>
      {children}
      {error && <Alert tone="error">{error}</Alert>}
      <FormField
        label={t("label.verification_code", { defaultValue: "Verification code" })}
        help={t("label.verification_code_tip", {
          defaultValue:
            "The code from the email we just sent. It expires, so request a new one if it is refused.",
        })}
      >
        <Input
          inputMode="numeric"
          autoComplete="one-time-code"
          placeholder="123456"
          value={code}
          onChange={(event) => setCode(cleanCode(event.target.value))}
          onKeyDown={(event) => {
            if (event.key === "Enter") {
              event.preventDefault();
              confirm();
            }
          }}
        />
      </FormField>
      <button type="button" className="btn btn-danger" disabled={code === "" || running} onClick={confirm}>
        {running && <span className="spinner-border spinner-border-sm me-2" aria-hidden="true" />}
        {confirmLabel}
      </button>
    </div>
  );
}
