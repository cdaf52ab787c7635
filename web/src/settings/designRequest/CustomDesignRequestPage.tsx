import { useTranslation } from "react-i18next";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { Card } from "../../foundation/ui/Card";
import { CustomDesignRequestForm } from "./CustomDesignRequestForm";

export function CustomDesignRequestPage() {
  const { t } = useTranslation();
  usePageTitle(t("label.request_a_custom_design", { defaultValue: "Request a custom design" }));
  return (
    <>
      <p>
        {t("label.custom_design_request_intro", {
          defaultValue:
            "Want a document design tailored to your brand? Tell us what you need and our team will craft one for you.",
        })}
      </p>
      <Card>
        <CustomDesignRequestForm />
      </Card>
    </>
  );
}
