import { useParams } from "@tanstack/react-router";
import { EmailDesignEditorPage } from "./EmailDesignEditorPage";

/** The designer page at /settings/email-design-editor/$id. */
export function EmailDesignEditorRoute() {
  const { id } = useParams({ from: "/settings/email-design-editor/$id" });
  return <EmailDesignEditorPage designId={id} />;
}
