import { useQuery } from "@tanstack/react-query";
import { useEffect, useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Input } from "../../foundation/ui/Input";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useToast } from "../../foundation/ui/ToastProvider";
import { joinCodeQuery, useRotateJoinCode } from "../api/companyAccess";
import { formatJoinCode } from "../model/companyAccess";

const COPIED_MS = 1500;

/** The company's one join code: shown in two groups, copied without the hyphen, regenerated on request. */
export function JoinCodePanel({ explanation }: { explanation: ReactNode }) {
  const { t } = useTranslation();
  const toast = useToast();
  const confirm = useConfirm();
  const code = useQuery(joinCodeQuery());
  const rotate = useRotateJoinCode();
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = window.setTimeout(() => setCopied(false), COPIED_MS);
    return () => window.clearTimeout(timer);
  }, [copied]);

  const copy = async (value: string) => {
    try {
      await navigator.clipboard.writeText(value);
      setCopied(true);
    } catch (error) {
      toast.error((error as Error).message);
    }
  };
  const regenerate = async () => {
    const confirmed = await confirm({
      body: t("label.regenerate_join_code_confirm", {
        defaultValue: "Regenerate the join code? The current code will stop working for anyone holding it.",
      }),
      confirmLabel: t("label.regenerate", { defaultValue: "Regenerate" }),
      tone: "danger",
    });
    if (confirmed) rotate.mutate(undefined, { onError: (error) => toast.error(error.message) });
  };
  return (
    <FormSection tile title={t("label.your_join_code", { defaultValue: "Your join code" })}>
      <p className="text-muted small">{explanation}</p>
      {code.error && <p className="text-danger">{code.error.message}</p>}
      {!code.error && code.data === undefined && <p>{t("label.loading", { defaultValue: "Loading…" })}</p>}
      {code.data !== undefined && (
        <FormField label={t("label.code", { defaultValue: "Code" })}>
          <Input
            readOnly
            className="font-monospace"
            value={formatJoinCode(code.data)}
            suffix={
              <button
                type="button"
                className="btn btn-outline-secondary"
                onClick={() => void copy(code.data)}
              >
                {copied
                  ? t("label.copied", { defaultValue: "Copied" })
                  : t("label.copy", { defaultValue: "Copy" })}
              </button>
            }
          />
        </FormField>
      )}
      <button
        type="button"
        className="btn btn-outline-danger btn-sm"
        disabled={rotate.isPending || code.data === undefined}
        onClick={() => void regenerate()}
      >
        {rotate.isPending
          ? t("label.working", { defaultValue: "Working…" })
          : t("label.regenerate", { defaultValue: "Regenerate" })}
      </button>
    </FormSection>
  );
}
