import { useTranslation } from "react-i18next";
import { classNames } from "../../foundation/ui/Button";

export type SignUpCardProps = { signedIn: boolean; tone: "earned" | "standing"; className?: string };

/** The call to action beside a free tool. */
export function SignUpCard({ signedIn, tone, className }: SignUpCardProps) {
  const { t } = useTranslation();
  if (signedIn) {
    return (
      <div className={classNames("card card-body fig-signup", className)}>
        <h2 className="h5">
          {t("free_invoice.signed_in_title", { defaultValue: "Save it for your reports" })}
        </h2>
        <p>
          {t("free_invoice.signed_in_body", {
            defaultValue:
              "Make it in the app and it counts in your sales and tax reports, keeps your numbering and remembers the customer.",
          })}
        </p>
        <a className="btn btn-primary w-100" href="/documents/invoice/create">
          {t("free_invoice.signed_in_cta", { defaultValue: "Make it in the app" })}
        </a>
      </div>
    );
  }
  const earned = tone === "earned";
  return (
    <div className={classNames("card card-body fig-signup", className)}>
      <h2 className="h5">
        {earned
          ? t("free_invoice.earned_title", {
              defaultValue: "That is your invoice. Want the next one to be easier?",
            })
          : t("free_invoice.keep_title", { defaultValue: "Save it for your reports" })}
      </h2>
      <p>
        {earned
          ? t("free_invoice.earned_body", {
              defaultValue:
                "This page forgets everything the moment you close it. An account remembers your business details, your customer and where the numbering got to — and keeps the books behind the invoice.",
            })
          : t("free_invoice.keep_body", {
              defaultValue:
                "This page forgets everything when you close it. A free account keeps this invoice in your sales and tax reports, with your customer and your numbering ready for the next one.",
            })}
      </p>
      <a className="btn btn-primary w-100" href="/auth/register">
        {t("free_invoice.keep_cta", { defaultValue: "Create a free account" })}
      </a>
      <p className="small text-muted mt-2 mb-0">
        {t("free_invoice.keep_note", { defaultValue: "No card. Your invoice stays yours either way." })}
      </p>
    </div>
  );
}
