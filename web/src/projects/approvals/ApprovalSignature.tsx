import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { apiFetch } from "../../foundation/api/apiFetch";
import { approvalSignaturePath } from "../api/approvals";

export type ApprovalSignatureProps = { approvalId: string };

/** The customer's signature: fetched once as an image and released when the page goes away. */
export function ApprovalSignature({ approvalId }: ApprovalSignatureProps) {
  const { t } = useTranslation();
  const [address, setAddress] = useState<string | null>(null);

  useEffect(() => {
    let objectUrl: string | null = null;
    let active = true;
    void apiFetch(approvalSignaturePath(approvalId))
      .then(async (response) => {
        if (!response.ok) return;
        const blob = await response.blob();
        if (!active) return;
        objectUrl = URL.createObjectURL(blob);
        setAddress(objectUrl);
      })
      .catch(() => undefined);
    return () => {
      active = false;
      if (objectUrl !== null) URL.revokeObjectURL(objectUrl);
    };
  }, [approvalId]);

  if (address === null) return null;
  return (
    <div>
      <div className="text-muted small">{t("label.signature", "Signature")}</div>
      <img
        src={address}
        alt={t("label.signature", "Signature")}
        className="border rounded"
        style={{ maxHeight: 120 }}
      />
    </div>
  );
}
