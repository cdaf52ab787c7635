import { useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { sendVerificationCode, type CodeKind } from "../api/companyLifecycle";
import { useOnePress } from "../../foundation/actions/useOnePress";

/** Sends a verification code of one kind; on success the information under `infoKey` loads again. */
export function useSendCode(kind: CodeKind, infoKey: QueryKey) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const [sending, setSending] = useState(false);
  const [sent, setSent] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const sendPress = useOnePress();
  const send = () =>
    sendPress.run(async () => {
      setSending(true);
      setError(null);
      try {
        await sendVerificationCode(kind);
        flash.success("verification_code_sent", "Verification code sent to your email.");
        setSent(true);
        await queryClient.invalidateQueries({ queryKey: infoKey });
      } catch (failure) {
        const message =
          failure instanceof Error && failure.message
            ? failure.message
            : t("label.failed_to_send_code", { defaultValue: "Failed to send code." });
        flash.toast.error(message);
        setError(message);
      } finally {
        setSending(false);
      }
    });
  return { send, sending, sent, error };
}
